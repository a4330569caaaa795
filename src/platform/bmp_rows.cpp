/*
 * Decodes uncompressed BMP pixel rows into an already sized, black bitmap. DecodeBmpRows picks a
 * decoder by bit count. Each decoder hands a per-pixel loop to ForEachRow, which walks the file's
 * rows from the pixel offset, maps each to its bitmap row and limits the pixel count to what the
 * file holds. Paletted rows look each index up in the palette, BGR rows copy bytes as they are,
 * and bitfield rows pull each channel out through its mask.
 */
#include "bmp_rows.h"

#include <algorithm>

#include "bmp_masks.h"

namespace tv {

namespace {

// Hands each row the file holds to decodeRow(source, target row, pixel count). A row cut short by
// the end of the file gives only the pixels it holds whole.
template <typename DecodeRow>
void ForEachRow(std::span<const uint8_t> file, const BmpLayout& layout, Bitmap& bitmap,
                DecodeRow decodeRow) {
    size_t at = layout.pixelOffset;
    // Rows past the end of the file are never visited, so they stay black.
    for (int fileRow = 0; fileRow < layout.height && at < file.size(); ++fileRow) {
        const size_t present = std::min(layout.stride, file.size() - at);
        // Example: a 24-bit row of width 4 has stride 12; with 7 bytes left, present is 7 and
        // whole is 56 / 24 = 2, so only 2 pixels are decoded.
        const size_t whole = present * 8 / static_cast<size_t>(layout.bitCount);
        const int count = static_cast<int>(std::min(static_cast<size_t>(layout.width), whole));
        // Bottom-up files put file row 0 at bitmap row height - 1.
        const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
        decodeRow(file.data() + at, bitmap.Row(y), count);
        // The stride includes the row's padding, so the next row starts a whole stride on,
        // whatever count was.
        at += layout.stride;
    }
}

// Pixel x of a row of kBits-bit colour indexes; the leftmost pixel of a byte is in its high bits.
template <int kBits>
uint8_t IndexAt(const uint8_t* row, int x) {
    constexpr int kPerByte = 8 / kBits;
    // Example: with kBits 4 there are 2 pixels per byte; x = 2 gives shift 4 (high nibble of byte
    // 1), and x = 3 gives shift 0 (low nibble).
    const int shift = (kPerByte - 1 - x % kPerByte) * kBits;
    return static_cast<uint8_t>((row[x / kPerByte] >> shift) & ((1 << kBits) - 1));
}

template <int kBytes>
uint32_t LittleEndianAt(const uint8_t* bytes) {
    uint32_t value = 0;
    // Byte i lands in bits 8i to 8i + 7, so the first byte is the least significant.
    for (int i = 0; i < kBytes; ++i) value |= uint32_t{bytes[i]} << (8 * i);
    return value;
}

template <int kBits>
void DecodePalettedRows(std::span<const uint8_t> file, const BmpLayout& layout,
                        const BmpPalette& palette, Bitmap& bitmap) {
    ForEachRow(file, layout, bitmap, [&](const uint8_t* source, uint32_t* target, int count) {
        for (int x = 0; x < count; ++x) target[x] = palette[IndexAt<kBits>(source, x)];
    });
}

// Blue, green, red (and at 32 bits an unused byte): the common layouts, copied without scaling.
template <int kBytes>
void DecodeBgrRows(std::span<const uint8_t> file, const BmpLayout& layout, Bitmap& bitmap) {
    ForEachRow(file, layout, bitmap, [](const uint8_t* source, uint32_t* target, int count) {
        for (int x = 0; x < count; ++x, source += kBytes)
            target[x] = uint32_t{source[2]} << 16 | uint32_t{source[1]} << 8 | source[0];
    });
}

template <int kBytes>
void DecodeBitfieldRows(std::span<const uint8_t> file, const BmpLayout& layout, Bitmap& bitmap) {
    const BmpChannel red(layout.masks[0]);
    const BmpChannel green(layout.masks[1]);
    const BmpChannel blue(layout.masks[2]);
    ForEachRow(file, layout, bitmap, [&](const uint8_t* source, uint32_t* target, int count) {
        for (int x = 0; x < count; ++x, source += kBytes) {
            const uint32_t pixel = LittleEndianAt<kBytes>(source);
            target[x] = red.Extract(pixel) << 16 | green.Extract(pixel) << 8 | blue.Extract(pixel);
        }
    });
}

}  // namespace

void DecodeBmpRows(std::span<const uint8_t> file, const BmpLayout& layout,
                   const BmpPalette& palette, Bitmap& bitmap) {
    // These masks put red in bits 16-23, green in 8-15 and blue in 0-7: the plain BGR byte order.
    constexpr std::array<uint32_t, 3> kBgr888 = {0xFF0000, 0x00FF00, 0x0000FF};
    switch (layout.bitCount) {
        case 1:
            return DecodePalettedRows<1>(file, layout, palette, bitmap);
        case 4:
            return DecodePalettedRows<4>(file, layout, palette, bitmap);
        case 8:
            return DecodePalettedRows<8>(file, layout, palette, bitmap);
        case 16:
            // 16-bit pixels always go through the masks.
            return DecodeBitfieldRows<2>(file, layout, bitmap);
        case 24:
            return DecodeBgrRows<3>(file, layout, bitmap);
        default:
            // 32-bit pixels with the standard masks take the plain byte copy instead of extracting
            // each channel.
            if (layout.masks == kBgr888) return DecodeBgrRows<4>(file, layout, bitmap);
            return DecodeBitfieldRows<4>(file, layout, bitmap);
    }
}

}  // namespace tv
