#include "bmp_rle.h"

#include <algorithm>

#include "bmp_byte_reader.h"
#include "bmp_format.h"

namespace tv {

namespace {

// The escapes that follow a zero count byte; any larger value starts an absolute run.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

// Where the next pixel goes: x from the left, y counted from the bottom row as the data runs.
class RlePen {
  public:
    RlePen(const BmpPalette& palette, Bitmap& bitmap) : palette_(palette), bitmap_(bitmap) {}

    bool InPicture() const { return y_ < bitmap_.Height(); }

    void Put(uint8_t index) {
        if (x_ < bitmap_.Width()) bitmap_.Row(bitmap_.Height() - 1 - y_)[x_] = palette_[index];
        // Past the right edge the column stops counting: nothing more lands in this row.
        x_ = std::min(x_ + 1, bitmap_.Width());
    }
    void NextLine() {
        x_ = 0;
        ++y_;
    }
    void Move(int dx, int dy) {
        x_ = std::min(x_ + dx, bitmap_.Width());
        y_ += dy;
    }

  private:
    const BmpPalette& palette_;
    Bitmap& bitmap_;
    int x_ = 0;
    int y_ = 0;
};

// The index of pixel i of a run or an absolute group: a byte each in RLE8, a nibble each (high
// nibble first) in RLE4.
uint8_t IndexAt(uint8_t byte, int i, bool rle4) {
    if (!rle4) return byte;
    return static_cast<uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
}

void PutAbsolute(BmpByteReader& in, int count, bool rle4, RlePen& pen) {
    uint8_t byte = 0;
    for (int i = 0; i < count; ++i) {
        if (!rle4 || i % 2 == 0) {
            if (!in.Has(1)) return;
            byte = in.U8();
        }
        pen.Put(IndexAt(byte, i, rle4));
    }
    const int bytes = rle4 ? (count + 1) / 2 : count;
    in.Skip(static_cast<size_t>(bytes % 2));  // each group ends on a 16-bit boundary
}

}  // namespace

void DecodeBmpRle(std::span<const uint8_t> file, const BmpLayout& layout, const BmpPalette& palette,
                  Bitmap& bitmap) {
    const bool rle4 = layout.compression == bmp::kBiRle4;
    BmpByteReader in(file.subspan(layout.pixelOffset));
    RlePen pen(palette, bitmap);
    while (pen.InPicture() && in.Has(2)) {
        const int count = in.U8();
        const uint8_t value = in.U8();
        if (count > 0) {
            for (int i = 0; i < count; ++i) pen.Put(IndexAt(value, i, rle4));
        } else if (value == kEndOfLine) {
            pen.NextLine();
        } else if (value == kEndOfBitmap) {
            return;
        } else if (value == kDelta) {
            if (!in.Has(2)) return;
            const int dx = in.U8();
            pen.Move(dx, in.U8());
        } else {
            PutAbsolute(in, value, rle4, pen);
        }
    }
}

}  // namespace tv
