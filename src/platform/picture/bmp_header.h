// The headers of a BMP file read into a struct named after the format's fields, and the checks
// that turn them into a layout every decoder can trust without looking at the file's size again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bmp_fault.h"
#include "bmp_format.h"

namespace tv {

// The fields decoding needs, as they stand in the file. A core (OS/2 1.x) header's 16-bit fields
// are widened into the same names; fields that a shorter header lacks are 0.
struct BmpHeader {
    uint32_t bfOffBits = 0;
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biClrUsed = 0;
    // In the header from 52 bytes on; after a 40-byte header when biCompression asks for them.
    uint32_t bV5RedMask = 0;
    uint32_t bV5GreenMask = 0;
    uint32_t bV5BlueMask = 0;
    // Where the pixels may start at the earliest: after the headers and any masks.
    size_t headersEnd = 0;
};

// Where everything lies and how to read it, checked against the file.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = 0;
    size_t pixelOffset = 0;  // within the file; the pixel data may stop short of what it needs
    size_t stride = 0;       // bytes per uncompressed row, a multiple of 4
    size_t tableOffset = 0;
    size_t tableEntries = 0;          // only the entries that lie before the pixels
    size_t tableEntrySize = 0;        // 3 after a core header, 4 otherwise
    std::array<uint32_t, 3> masks{};  // red, green, blue at 16 and 32 bits per pixel
};

// Reads the file and information headers; fails only on what cannot be read at all.
BmpFault ParseBmpHeader(std::span<const uint8_t> file, BmpHeader& header);

// Checks every field, size and offset of header against a file of fileSize bytes.
BmpFault ValidateBmpHeader(const BmpHeader& header, size_t fileSize, BmpLayout& layout);

// The most bytes the headers take: the file header and a BITMAPV5HEADER. A 40-byte header and
// the masks after it end sooner.
inline constexpr size_t kMaxBmpHeadersBytes = bmp::kFileHeaderSize + bmp::kV5HeaderSize;

// Both of the above: the one parse that every caller of the reader goes through. headers holds
// the file from its start, through its headers at least (kMaxBmpHeadersBytes, or the whole file
// when it is shorter); fileSize is the whole file's size.
BmpFault ReadBmpLayout(std::span<const uint8_t> headers, size_t fileSize, BmpLayout& layout);

// The same for a whole file held in memory.
BmpFault ReadBmpLayout(std::span<const uint8_t> file, BmpLayout& layout);

}  // namespace tv
