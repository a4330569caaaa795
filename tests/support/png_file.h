// Reads back a PNG file the code under test wrote, with libpng (a decoder that is not ours): its
// pixels as a Bitmap, and the chunks it holds.
#pragma once

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace tv::test {

// Decodes the PNG file at path as 8-bit RGB; throws std::runtime_error with libpng's message when
// it is not a valid PNG file (the chunks' CRCs, the zlib stream and its Adler-32 included).
inline Bitmap ReadPngPixels(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        throw std::runtime_error(path + ": " + image.message);
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0)
        throw std::runtime_error(path + ": " + image.message);
    Bitmap pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    const png_byte* at = rgb.data();
    for (int y = 0; y < pixels.Height(); ++y, at += 3 * static_cast<size_t>(pixels.Width()))
        for (int x = 0; x < pixels.Width(); ++x)
            pixels.Row(y)[x] =
                static_cast<uint32_t>(at[3 * x] << 16 | at[3 * x + 1] << 8 | at[3 * x + 2]);
    return pixels;
}

// The types of the chunks in a PNG file's bytes, in order, each with its data's length.
struct Chunk {
    std::string type;
    uint32_t length;
};

inline std::vector<Chunk> PngChunks(const std::string& bytes) {
    std::vector<Chunk> chunks;
    const auto u32 = [&bytes](size_t at) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(bytes[at]) << 24 | static_cast<uint8_t>(bytes[at + 1]) << 16 |
            static_cast<uint8_t>(bytes[at + 2]) << 8 | static_cast<uint8_t>(bytes[at + 3]));
    };
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = u32(at);
        chunks.push_back({bytes.substr(at + 4, 4), length});
        at += 12 + size_t{length};
    }
    return chunks;
}

}  // namespace tv::test
