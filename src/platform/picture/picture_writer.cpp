/*
 * Picks the PNG or BMP writer by the path's ending alone, so CheckPictureSize and
 * MakePictureWriter always agree on one path's format.
 */
#include "picture_writer.h"

#include <algorithm>
#include <cctype>

#include "bmp_writer.h"
#include "png_writer.h"

namespace tv {

bool IsPngName(std::string_view path) {
    constexpr std::string_view kExtension = ".png";
    // Guards the substr below; a name shorter than ".png" cannot end in it.
    if (path.size() < kExtension.size()) return false;
    // Only the path's characters are lowered, so "MAP.PNG" matches; the cast keeps tolower's
    // argument non-negative.
    return std::ranges::equal(
        path.substr(path.size() - kExtension.size()), kExtension,
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void CheckPictureSize(std::string_view path, int64_t width, int64_t height) {
    if (IsPngName(path))
        PngWriter::CheckSize(width, height);
    else
        BmpWriter::CheckSize(width, height);
}

std::unique_ptr<PictureWriter> MakePictureWriter(const std::string& path, int width, int height,
                                                 std::span<const std::string> readOnlyFiles) {
    if (IsPngName(path)) return std::make_unique<PngWriter>(path, width, height, readOnlyFiles);
    // Any other name, even one with no extension, becomes BMP.
    return std::make_unique<BmpWriter>(path, width, height, readOnlyFiles);
}

}  // namespace tv
