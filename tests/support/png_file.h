// Reads back a PNG file the code under test wrote, as strictly as the strictest readers do: every
// chunk walked and its CRC checked here, IEND's included, and then the pixels decoded by libpng (a
// decoder that is not ours) with every CRC error fatal, any warning an error, and the file read to
// its end.
#pragma once

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "support/read_file.h"

namespace tv::test {

// The CRC-32 of the PNG format (reflected, polynomial 0xEDB88320, all ones in and out), from a
// table of our own rather than the writer's libdeflate.
inline uint32_t PngCrc(std::string_view bytes) {
    static const std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ crc >> 8;
    return crc ^ 0xFFFFFFFFu;
}

// The type of a chunk of a PNG file, its data's length and where its length field starts.
struct Chunk {
    std::string type;
    uint32_t length;
    size_t offset;
};

// The chunks of a PNG file's bytes, in order. Throws std::runtime_error unless the bytes are the
// signature and then whole chunks, each with the CRC of its type and data, the first IHDR and the
// last IEND, empty and at the file's very end.
inline std::vector<Chunk> PngChunks(std::string_view bytes) {
    const auto fail = [](const std::string& what) { throw std::runtime_error("PNG: " + what); };
    const auto u32 = [&bytes](size_t at) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(bytes[at]) << 24 | static_cast<uint8_t>(bytes[at + 1]) << 16 |
            static_cast<uint8_t>(bytes[at + 2]) << 8 | static_cast<uint8_t>(bytes[at + 3]));
    };
    if (bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1A\n", 8)) fail("no signature");
    std::vector<Chunk> chunks;
    for (size_t at = 8; at < bytes.size();) {
        if (!chunks.empty() && chunks.back().type == "IEND") fail("bytes after IEND");
        if (bytes.size() - at < 12) fail("a chunk cut short at " + std::to_string(at));
        const uint32_t length = u32(at);
        // The format bounds a chunk's length to 2^31 - 1.
        if (length > INT32_MAX || bytes.size() - at - 12 < length)
            fail("a chunk's length of " + std::to_string(length) + " at " + std::to_string(at));
        const Chunk chunk{std::string(bytes.substr(at + 4, 4)), length, at};
        const uint32_t written = u32(at + 8 + length);
        const uint32_t crc = PngCrc(bytes.substr(at + 4, 4 + size_t{length}));
        if (written != crc) {
            char what[80];
            std::snprintf(what, sizeof what, "chunk %zu (%s) has the CRC %08x, not %08x",
                          chunks.size(), chunk.type.c_str(), written, crc);
            fail(what);
        }
        chunks.push_back(chunk);
        at += 12 + size_t{length};
    }
    if (chunks.empty() || chunks.front().type != "IHDR") fail("no IHDR first");
    if (chunks.back().type != "IEND" || chunks.back().length != 0) fail("no empty IEND last");
    return chunks;
}

using PngHeader = std::function<void(uint32_t width, uint32_t height)>;
using PngRow = std::function<void(uint32_t y, const uint8_t* rgb)>;

namespace png_read {

// libpng's error and warning callbacks keep the message and return to the setjmp of the step
// that failed; the read callback reads from the file's bytes in memory.
struct Source {
    std::string_view bytes;
    size_t at = 0;
    std::string problem;
};

inline void Fail(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->problem = message;
    png_longjmp(png, 1);
}

inline void Warn(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->problem = std::string("warning: ") + message;
    png_longjmp(png, 1);
}

inline void Read(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < count) png_error(png, "read past the file's end");
    source->bytes.copy(reinterpret_cast<char*>(out), count, source->at);
    source->at += count;
}

// The steps libpng may leave with longjmp: they hold no object with a destructor.
inline bool ReadInfo(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

inline bool ReadRows(png_structp png, png_infop end, png_bytep row, png_uint_32 height,
                     const PngRow& visit) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        visit(y, row);
    }
    // The chunks after the image data, IEND among them, with their CRCs.
    png_read_end(png, end);
    return true;
}

}  // namespace png_read

// Decodes a PNG file's bytes with libpng alone, as strictly as it reads: a CRC error in any chunk
// is fatal (IEND's too, which it reads only at png_read_end), benign errors and warnings are
// errors. The picture must be 8-bit RGB, not interlaced: header is told its size, then visit
// each row's red, green and blue bytes, top-down. Throws std::runtime_error with libpng's message.
inline void DecodePng(std::string_view bytes, const PngHeader& header, const PngRow& visit) {
    png_read::Source source{bytes, 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, png_read::Fail, png_read::Warn);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    png_infop end = png != nullptr ? png_create_info_struct(png) : nullptr;
    struct Release {
        png_structp& png;
        png_infop& info;
        png_infop& end;
        ~Release() { png_destroy_read_struct(&png, &info, &end); }
    } release{png, info, end};
    if (end == nullptr) throw std::runtime_error("PNG: libpng could not start");
    png_set_read_fn(png, &source, png_read::Read);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    if (!png_read::ReadInfo(png, info)) throw std::runtime_error("PNG: " + source.problem);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (depth != 8 || colour != PNG_COLOR_TYPE_RGB || interlace != PNG_INTERLACE_NONE)
        throw std::runtime_error("PNG: not 8-bit RGB without interlacing");
    header(width, height);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    if (!png_read::ReadRows(png, end, row.data(), height, visit))
        throw std::runtime_error("PNG: " + source.problem);
}

// Reads the PNG file at path strictly (its chunks walked here, then decoded by libpng), telling
// header its size and handing each row's RGB bytes to visit. Throws std::runtime_error naming
// path when it is not a valid PNG file.
inline void ReadPng(const std::string& path, const PngHeader& header, const PngRow& visit) {
    try {
        const std::string bytes = ReadText(path);
        PngChunks(bytes);
        DecodePng(bytes, header, visit);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

// The pixels of the PNG file at path, read as ReadPng reads.
inline Bitmap ReadPngPixels(const std::string& path) {
    Bitmap pixels;
    ReadPng(
        path,
        [&pixels](uint32_t width, uint32_t height) {
            pixels.Reset(static_cast<int>(width), static_cast<int>(height));
        },
        [&pixels](uint32_t y, const uint8_t* rgb) {
            uint32_t* row = pixels.Row(static_cast<int>(y));
            for (int x = 0; x < pixels.Width(); ++x, rgb += 3)
                row[x] = static_cast<uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
        });
    return pixels;
}

}  // namespace tv::test
