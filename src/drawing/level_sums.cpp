#include "level_sums.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace tv {

namespace {

// Levels 1 to 4 are summed in 16-bit lanes of a word: blue in bits 0 to 15, red 16 to 31 and
// green 32 to 47 (a level-4 sum is at most 255 x 256). Two pixels side by side, read as one word,
// fall into such lanes with a mask and a shift, so that a few additions sum a block of four.
constexpr int kLaneLevels = 4;
constexpr uint64_t kLaneMask = 0x00FF00FF00FF00FF;
constexpr uint64_t kLaneOnes = 0x0000000100010001;

// Level 5 is summed in 21-bit fields: red from bit 42, green from 21, blue from 0 (a level-5 sum
// is at most 255 x 1024).
constexpr int kFieldBits = 21;
constexpr uint64_t kField = (uint64_t{1} << kFieldBits) - 1;
constexpr uint64_t kFieldOnes = uint64_t{1} << (2 * kFieldBits) | uint64_t{1} << kFieldBits | 1;

// The lanes of the 2 x 2 block whose top row starts at top and whose bottom row at bottom.
uint64_t BlockLanes(const uint32_t* top, const uint32_t* bottom) {
    uint64_t upper = 0, lower = 0;
    std::memcpy(&upper, top, sizeof upper);
    std::memcpy(&lower, bottom, sizeof lower);
    // Lanes blue, red of one pixel and blue, red of the other; then green, 0, green, 0 (a pixel's
    // top byte is 0). Each half of a word is one pixel's value, whatever the byte order.
    const uint64_t redBlue = (upper & kLaneMask) + (lower & kLaneMask);
    const uint64_t green = (upper >> 8 & kLaneMask) + (lower >> 8 & kLaneMask);
    return ((redBlue + (redBlue >> 32)) & 0xFFFFFFFF) | ((green + (green >> 32)) & 0xFFFF) << 32;
}

uint64_t Same(uint64_t lanes) {
    return lanes;
}

uint64_t FieldsOf(uint64_t lanes) {
    return (lanes >> 16 & 0xFFFF) << (2 * kFieldBits) | (lanes >> 32 & 0xFFFF) << kFieldBits |
           (lanes & 0xFFFF);
}

ChannelSums Unfielded(uint64_t fields) {
    return {fields >> (2 * kFieldBits) & kField, fields >> kFieldBits & kField, fields & kField};
}

constexpr int Rows(int level) {
    return 32 >> level;
}
constexpr int Columns(int level) {
    return 64 >> level;
}

// Where level `level`'s sums start among the words: after the finer levels'.
constexpr int Offset(int level) {
    int offset = 0;
    for (int finer = 1; finer < level; ++finer) offset += Rows(finer) * Columns(finer);
    return offset;
}

// The words of `level`, each the sum of a 2 x 2 block of the finer level's, made into the form
// `as` gives.
void SumBlocks(const uint64_t* finer, int level, uint64_t* sums, uint64_t (*as)(uint64_t)) {
    const ptrdiff_t finerColumns = Columns(level - 1);
    for (ptrdiff_t y = 0; y < Rows(level); ++y) {
        const uint64_t* top = finer + 2 * y * finerColumns;
        const uint64_t* bottom = top + finerColumns;
        for (ptrdiff_t x = 0; x < Columns(level); ++x)
            sums[y * Columns(level) + x] =
                as(top[2 * x]) + as(top[2 * x + 1]) + as(bottom[2 * x]) + as(bottom[2 * x + 1]);
    }
}

}  // namespace

ChannelSums SumsOf(uint32_t pixel) {
    return {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
}

uint32_t BlockMean(const ChannelSums& sums, int level) {
    const int bits = 2 * level;  // a block holds 4^level pixels
    const uint64_t half = uint64_t{1} << (bits - 1);
    const auto mean = [&](uint64_t sum) { return static_cast<uint32_t>((sum + half) >> bits); };
    return mean(sums.red) << 16 | mean(sums.green) << 8 | mean(sums.blue);
}

CellSums::CellSums(const Bitmap& cell) {
    uint64_t* level1 = words_.data();
    for (int y = 0; y < Rows(1); ++y) {
        const uint32_t* top = cell.Row(2 * y);
        const uint32_t* bottom = cell.Row(2 * y + 1);
        uint64_t* sums = level1 + Columns(1) * static_cast<ptrdiff_t>(y);
        for (ptrdiff_t x = 0; x < Columns(1); ++x)
            sums[x] = BlockLanes(top + 2 * x, bottom + 2 * x);
    }
    for (int level = 2; level <= kLaneLevels; ++level)
        SumBlocks(words_.data() + Offset(level - 1), level, words_.data() + Offset(level), Same);
    SumBlocks(words_.data() + Offset(kLaneLevels), kCellLevels, words_.data() + Offset(kCellLevels),
              FieldsOf);
}

void CellSums::Means(int level, int y, uint32_t* out) const {
    const uint64_t* sums =
        words_.data() + Offset(level) + Columns(level) * static_cast<ptrdiff_t>(y);
    // Rounded in the words, all three channels at once: half a block's 4^level pixels added to
    // each lane or field, which is then shifted down to its mean, 8 bits.
    const int bits = 2 * level;
    const bool lanes = level <= kLaneLevels;
    const uint64_t half = (lanes ? kLaneOnes : kFieldOnes) << (bits - 1);
    const int red = (lanes ? 16 : 2 * kFieldBits) + bits;
    const int green = (lanes ? 32 : kFieldBits) + bits;
    for (ptrdiff_t x = 0; x < Columns(level); ++x) {
        const uint64_t rounded = sums[x] + half;
        out[x] = static_cast<uint32_t>((rounded >> red & 0xFF) << 16 |
                                       (rounded >> green & 0xFF) << 8 | (rounded >> bits & 0xFF));
    }
}

ChannelSums CellSums::Total() const {
    const uint64_t* level5 = words_.data() + Offset(kCellLevels);
    return Unfielded(level5[0] + level5[1]);
}

void MergeInto(SparseRow& row, std::span<const ColumnSums> from, int shift, SparseRow& scratch) {
    scratch.clear();
    const auto put = [&](int64_t column, const ChannelSums& sums) {
        if (!scratch.empty() && scratch.back().column == column)
            scratch.back().sums += sums;
        else
            scratch.push_back({column, sums});
    };
    size_t kept = 0;
    size_t added = 0;
    while (kept < row.size() || added < from.size()) {
        const bool takeAdded =
            kept == row.size() ||
            (added < from.size() && from[added].column >> shift < row[kept].column);
        if (takeAdded) {
            put(from[added].column >> shift, from[added].sums);
            ++added;
        } else {
            put(row[kept].column, row[kept].sums);
            ++kept;
        }
    }
    std::swap(row, scratch);
}

}  // namespace tv
