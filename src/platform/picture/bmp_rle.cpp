#include "bmp_rle.h"

#include <algorithm>

#include "bmp_format.h"

namespace tv {

namespace {

// The escapes that follow a zero count byte; any larger value starts an absolute run.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

constexpr size_t kChunkBytes = size_t{64} << 10;

// The most data an encoder spends on a picture: 4 bytes a pixel and 4 a row, then the end of the
// bitmap. Every pixel as a run of one takes 2 bytes, a delta over a single pixel 4, an end of
// line 2. Data beyond this only runs past the right edge or marks time (deltas of nothing), so
// a file whose data runs on without end is read no further.
uint64_t MaxRleBytes(const BmpLayout& layout) {
    const auto width = static_cast<uint64_t>(layout.width);
    const auto height = static_cast<uint64_t>(layout.height);
    return height * (4 * width + 4) + 2;
}

// The run-length data as a stream of bytes from the pixel offset on, read a chunk at a time.
class RleStream {
  public:
    RleStream(BmpBytes& file, size_t from, size_t end) : file_(file), at_(from), end_(end) {}

    bool Has(size_t count) {
        if (chunk_.size() - next_ >= count) return true;
        at_ += next_;
        chunk_ = file_.Read(at_, std::min(kChunkBytes, end_ - std::min(at_, end_)));
        next_ = 0;
        return chunk_.size() >= count;
    }
    uint8_t U8() { return Has(1) ? chunk_[next_++] : 0; }
    void SkipByte() {
        if (Has(1)) ++next_;
    }

  private:
    BmpBytes& file_;
    size_t at_;        // where chunk_ starts in the file
    size_t end_;       // where the stream ends in the file
    size_t next_ = 0;  // the next byte within chunk_
    std::span<const uint8_t> chunk_;
};

// Where the next pixel goes: x from the left, y counted from the bottom row as the data runs.
// Only the pixels inside the part are stored.
class RlePen {
  public:
    RlePen(const BmpLayout& layout, const BmpPalette& palette, const BmpRect& part, Bitmap& bitmap)
        : width_(layout.width),
          height_(layout.height),
          palette_(palette),
          part_(part),
          bitmap_(bitmap) {}

    // Once the pen has moved above the part's top row, nothing more can land in it.
    bool Done() const { return y_ >= height_ - part_.top; }

    void Put(uint8_t index) {
        const int row = height_ - 1 - y_;
        if (x_ >= part_.left && x_ < part_.right && row >= part_.top && row < part_.bottom)
            bitmap_.Row(row - part_.top)[x_ - part_.left] = palette_[index];
        // Past the right edge the column stops counting: nothing more lands in this row.
        x_ = std::min(x_ + 1, width_);
    }
    void NextLine() {
        x_ = 0;
        ++y_;
    }
    void Move(int dx, int dy) {
        x_ = std::min(x_ + dx, width_);
        y_ += dy;
    }

  private:
    int width_;
    int height_;
    const BmpPalette& palette_;
    BmpRect part_;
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

void PutAbsolute(RleStream& in, int count, bool rle4, RlePen& pen) {
    uint8_t byte = 0;
    for (int i = 0; i < count; ++i) {
        if (!rle4 || i % 2 == 0) {
            if (!in.Has(1)) return;
            byte = in.U8();
        }
        pen.Put(IndexAt(byte, i, rle4));
    }
    const int bytes = rle4 ? (count + 1) / 2 : count;
    if (bytes % 2 != 0) in.SkipByte();  // each group ends on a 16-bit boundary
}

}  // namespace

void DecodeBmpRle(BmpBytes& file, const BmpLayout& layout, const BmpPalette& palette,
                  const BmpRect& part, Bitmap& bitmap) {
    const bool rle4 = layout.compression == bmp::kBiRle4;
    const size_t end = layout.pixelOffset +
                       std::min<uint64_t>(file.Size() - layout.pixelOffset, MaxRleBytes(layout));
    RleStream in(file, layout.pixelOffset, end);
    RlePen pen(layout, palette, part, bitmap);
    while (!pen.Done() && in.Has(2)) {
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
