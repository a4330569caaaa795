/*
 * Decodes an X window dump held in memory into a Bitmap of 0xRRGGBB pixels. ReadXwd reads the
 * 25-word big-endian header and accepts only version 7 ZPixmap files of true or direct colour at
 * 24 or 32 bits a pixel. It then checks that every row fits in the file, builds each pixel from
 * its bytes in the header's byte order, and scales each colour mask to 8 bits with Channel. Any
 * rejected file throws std::runtime_error.
 */
#include "xwd.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tv::e2e {

namespace {

// The file's header: 25 big-endian 32-bit fields, the window's name to header_size, then
// ncolors colour entries of 12 bytes, then the pixels, bytes_per_line bytes a row.
enum Field {
    kHeaderSize = 0,
    kFileVersion = 1,
    kPixmapFormat = 2,
    kPixmapWidth = 4,
    kPixmapHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kVisualClass = 13,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColourCount = 19,
    kFieldCount = 25,
};
constexpr uint32_t kVersion = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kDirectColor = 5;
constexpr uint32_t kLsbFirst = 0;
constexpr size_t kColourEntryBytes = 12;

// There is no bounds check here; ReadXwd checks the file holds the whole header before calling.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A mask's channel as 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
    // A zero mask means the channel is absent; it also keeps countr_zero from returning 32 and
    // making the shift undefined.
    if (mask == 0) return 0;
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const int width = std::popcount(mask);
    // With mask 0xF800 (5 bits from bit 11), pixel 0xFFFF gives value 31, shifted left 3 to 248; a
    // 10-bit mask drops its low 2 bits.
    return width >= 8 ? value >> (width - 8) : value << (8 - width);
}

}  // namespace

Bitmap ReadXwd(std::string_view file) {
    if (file.size() < kFieldCount * 4) throw std::runtime_error("xwd: the file is too short");
    uint32_t header[kFieldCount];
    for (size_t i = 0; i < kFieldCount; ++i) header[i] = BigEndian32(file, i * 4);
    const uint32_t bitsPerPixel = header[kBitsPerPixel];
    if (header[kFileVersion] != kVersion || header[kPixmapFormat] != kZPixmap ||
        (header[kVisualClass] != kTrueColor && header[kVisualClass] != kDirectColor) ||
        (bitsPerPixel != 24 && bitsPerPixel != 32))
        throw std::runtime_error("xwd: not a true-colour picture of 24 or 32 bits a pixel");
    const uint64_t width = header[kPixmapWidth], height = header[kPixmapHeight];
    const uint64_t stride = header[kBytesPerLine], pixelBytes = bitsPerPixel / 8;
    // The pixels follow header_size bytes, which include the window's name, and the colour
    // entries; 64 bits keep the sum from wrapping.
    const uint64_t start =
        uint64_t{header[kHeaderSize]} + uint64_t{header[kColourCount]} * kColourEntryBytes;
    // The 32768 limit keeps the int casts below in range and stride * height within 64 bits.
    if (width == 0 || height == 0 || width > 1 << 15 || height > 1 << 15 ||
        stride < width * pixelBytes || start + stride * height > file.size())
        throw std::runtime_error("xwd: the pixels do not fit the file");
    Bitmap picture(static_cast<int>(width), static_cast<int>(height));
    // Any byte-order value other than 0 is read as most significant byte first.
    const bool lsbFirst = header[kByteOrder] == kLsbFirst;
    for (uint64_t y = 0; y < height; ++y) {
        uint32_t* row = picture.Row(static_cast<int>(y));
        for (uint64_t x = 0; x < width; ++x) {
            const size_t at = start + y * stride + x * pixelBytes;
            uint32_t pixel = 0;
            for (uint64_t i = 0; i < pixelBytes; ++i) {
                const uint32_t byte = static_cast<uint8_t>(file[at + i]);
                // Bytes 0x11 0x22 0x33 at 24 bits give 0x332211 LSB-first and 0x112233 otherwise.
                pixel |= lsbFirst ? byte << (8 * i) : byte << (8 * (pixelBytes - 1 - i));
            }
            row[x] = Channel(pixel, header[kRedMask]) << 16 |
                     Channel(pixel, header[kGreenMask]) << 8 | Channel(pixel, header[kBlueMask]);
        }
    }
    return picture;
}

}  // namespace tv::e2e
