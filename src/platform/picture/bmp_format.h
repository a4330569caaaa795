// The BMP file layout that the reader and the writer share: header sizes and codes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv::bmp {

// BITMAPFILEHEADER: bfType "BM", bfSize, two reserved words, bfOffBits.
inline constexpr size_t kFileHeaderSize = 14;

// The header sizes (biSize) that name each information header.
inline constexpr uint32_t kCoreHeaderSize = 12;    // BITMAPCOREHEADER (OS/2 1.x)
inline constexpr uint32_t kInfoHeaderSize = 40;    // BITMAPINFOHEADER
inline constexpr uint32_t kV2HeaderSize = 52;      // + red, green and blue masks
inline constexpr uint32_t kV3HeaderSize = 56;      // + alpha mask
inline constexpr uint32_t kV4HeaderSize = 108;     // BITMAPV4HEADER: + colour space
inline constexpr uint32_t kV5HeaderSize = 124;     // BITMAPV5HEADER: + intent and profile
inline constexpr uint32_t kOs2MinHeaderSize = 16;  // BITMAPINFOHEADER2 (OS/2 2.x) may stop
inline constexpr uint32_t kOs2MaxHeaderSize = 64;  // after any field from biBitCount on

// biCompression.
inline constexpr uint32_t kBiRgb = 0;
inline constexpr uint32_t kBiRle8 = 1;
inline constexpr uint32_t kBiRle4 = 2;
inline constexpr uint32_t kBiBitfields = 3;  // Huffman 1D in an OS/2 2.x header
inline constexpr uint32_t kBiAlphaBitfields = 6;

}  // namespace tv::bmp
