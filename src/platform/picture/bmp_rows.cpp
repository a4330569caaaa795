#include "bmp_rows.h"

#include <algorithm>

#include "bmp_masks.h"

namespace tv {

namespace {

// Whole rows are read together up to this many bytes; a part narrower than its picture reads
// each row's stretch of it alone, so that a narrow part of a wide picture reads little.
constexpr size_t kRowsReadBytes = size_t{64} << 10;

// Hands each row of part that the file holds to decodeRow(source, skip, target, count): source
// is the byte of the row where the part starts, skip the pixels in that byte before the part
// (only below 8 bits per pixel), count the part's pixels the row holds whole, target the
// bitmap's row. A row cut short by the end of the file gives only the pixels it holds whole.
template <typename DecodeRow>
void ForEachRow(BmpBytes& file, const BmpLayout& layout, const BmpRect& part, Bitmap& bitmap,
                DecodeRow decodeRow) {
    const auto bits = static_cast<size_t>(layout.bitCount);
    const size_t from = static_cast<size_t>(part.left) * bits / 8;  // the part's bytes in a row
    const size_t to = (static_cast<size_t>(part.right) * bits + 7) / 8;
    const int skip = static_cast<int>((static_cast<size_t>(part.left) * bits - from * 8) / bits);
    const bool wholeRows = part.left == 0 && part.right == layout.width;
    const int rowsPerRead =
        wholeRows ? static_cast<int>(std::max<size_t>(1, kRowsReadBytes / layout.stride)) : 1;
    // The part's rows in file order, which is bottom-up unless the height was negative.
    const int firstFileRow = layout.topDown ? part.top : layout.height - part.bottom;
    const int endFileRow = layout.topDown ? part.bottom : layout.height - part.top;
    for (int fileRow = firstFileRow; fileRow < endFileRow;) {
        const size_t rowAt = layout.pixelOffset + static_cast<size_t>(fileRow) * layout.stride;
        const int rows = std::min(endFileRow - fileRow, rowsPerRead);
        const auto bytes =
            file.Read(rowAt + from, static_cast<size_t>(rows - 1) * layout.stride + (to - from));
        for (int i = 0; i < rows; ++i, ++fileRow) {
            const size_t at = static_cast<size_t>(i) * layout.stride;
            if (at >= bytes.size()) return;  // the file ends before this row's part
            const size_t present = from + std::min(to - from, bytes.size() - at);
            const int count = std::min(part.right, static_cast<int>(present * 8 / bits));
            if (count <= part.left) return;
            const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
            decodeRow(bytes.data() + at, skip, bitmap.Row(y - part.top), count - part.left);
        }
    }
}

// Pixel x of a row of kBits-bit colour indexes; the leftmost pixel of a byte is in its high bits.
template <int kBits>
uint8_t IndexAt(const uint8_t* row, int x) {
    constexpr int kPerByte = 8 / kBits;
    const int shift = (kPerByte - 1 - x % kPerByte) * kBits;
    return static_cast<uint8_t>((row[x / kPerByte] >> shift) & ((1 << kBits) - 1));
}

template <int kBytes>
uint32_t LittleEndianAt(const uint8_t* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < kBytes; ++i) value |= uint32_t{bytes[i]} << (8 * i);
    return value;
}

// The little-endian word at bytes, written out so that the compiler loads it at once.
uint32_t Word(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

template <int kBits>
void DecodePalettedRows(BmpBytes& file, const BmpLayout& layout, const BmpPalette& palette,
                        const BmpRect& part, Bitmap& bitmap) {
    ForEachRow(file, layout, part, bitmap,
               [&](const uint8_t* source, int skip, uint32_t* target, int count) {
                   for (int x = 0; x < count; ++x)
                       target[x] = palette[IndexAt<kBits>(source, x + skip)];
               });
}

// Blue, green, red (and at 32 bits an unused byte): the common layouts, copied without scaling.
// The three bytes are the low ones of the little-endian word at a pixel; at 24 bits the word's
// last byte is the next pixel's, so a row's last pixel is read by its three bytes alone.
template <int kBytes>
void DecodeBgrRows(BmpBytes& file, const BmpLayout& layout, const BmpRect& part, Bitmap& bitmap) {
    ForEachRow(file, layout, part, bitmap,
               [](const uint8_t* source, int, uint32_t* target, int count) {
                   const int words = kBytes == 4 ? count : count - 1;
                   for (int x = 0; x < words; ++x, source += kBytes)
                       target[x] = Word(source) & 0xFFFFFF;
                   if (words < count) target[words] = LittleEndianAt<3>(source);
               });
}

template <int kBytes>
void DecodeBitfieldRows(BmpBytes& file, const BmpLayout& layout, const BmpRect& part,
                        Bitmap& bitmap) {
    const BmpChannel red(layout.masks[0]);
    const BmpChannel green(layout.masks[1]);
    const BmpChannel blue(layout.masks[2]);
    ForEachRow(
        file, layout, part, bitmap, [&](const uint8_t* source, int, uint32_t* target, int count) {
            for (int x = 0; x < count; ++x, source += kBytes) {
                const uint32_t pixel = LittleEndianAt<kBytes>(source);
                target[x] =
                    red.Extract(pixel) << 16 | green.Extract(pixel) << 8 | blue.Extract(pixel);
            }
        });
}

}  // namespace

void DecodeBmpRows(BmpBytes& file, const BmpLayout& layout, const BmpPalette& palette,
                   const BmpRect& part, Bitmap& bitmap) {
    constexpr std::array<uint32_t, 3> kBgr888 = {0xFF0000, 0x00FF00, 0x0000FF};
    switch (layout.bitCount) {
        case 1:
            return DecodePalettedRows<1>(file, layout, palette, part, bitmap);
        case 4:
            return DecodePalettedRows<4>(file, layout, palette, part, bitmap);
        case 8:
            return DecodePalettedRows<8>(file, layout, palette, part, bitmap);
        case 16:
            return DecodeBitfieldRows<2>(file, layout, part, bitmap);
        case 24:
            return DecodeBgrRows<3>(file, layout, part, bitmap);
        default:
            if (layout.masks == kBgr888) return DecodeBgrRows<4>(file, layout, part, bitmap);
            return DecodeBitfieldRows<4>(file, layout, part, bitmap);
    }
}

}  // namespace tv
