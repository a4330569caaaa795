// The sink a picture is written through, band by band from the top, whatever the file's format;
// the format follows the file's name.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace tv {

// A picture file being written: until Commit the target keeps its old content, and a writer
// destroyed without a successful Commit leaves it so, with nothing beside it.
class PictureWriter {
  public:
    PictureWriter() = default;
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    virtual ~PictureWriter() = default;

    // Writes band's rows as rows firstRow .. firstRow + band.Height() - 1 of the picture, counted
    // from the top. Throws EWriteError on a failed write, std::invalid_argument when the band
    // does not fit the picture or comes in an order the format cannot take.
    virtual void WriteRows(int firstRow, const Bitmap& band) = 0;

    // Finishes the file and puts it in the target's place. Throws EWriteError, or EFCreateError
    // naming the target when it cannot take its place.
    virtual void Commit() = 0;
};

// Whether path names a PNG file: it ends in ".png", in any letter case. Every other name is a BMP
// file.
bool IsPngName(std::string_view path);

// Throws tv::Error when width x height is empty or too large for the format path's name chooses.
void CheckPictureSize(std::string_view path, int64_t width, int64_t height);

// The writer for the format path's name chooses, over a ReplacingFile of path that may not be one
// of readOnlyFiles. Throws what the format's writer throws.
std::unique_ptr<PictureWriter> MakePictureWriter(const std::string& path, int width, int height,
                                                 std::span<const std::string> readOnlyFiles = {});

}  // namespace tv
