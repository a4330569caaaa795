// The pyramid's arithmetic: a pixel of level k is the exact mean of the 2^k x 2^k block of the
// export's pixels it covers, each channel rounded half up. A level's block sums are added up from
// the finer level's block sums, never from rounded means, so every level is exact.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace tv {

// The red, green and blue sums of a block of pixels. 64 bits: level 27 (2^54 pixels of at most
// 255) is the deepest any map has.
struct ChannelSums {
    uint64_t red = 0;
    uint64_t green = 0;
    uint64_t blue = 0;

    ChannelSums& operator+=(const ChannelSums& other) {
        red += other.red;
        green += other.green;
        blue += other.blue;
        return *this;
    }
    bool Zero() const { return (red | green | blue) == 0; }
    bool operator==(const ChannelSums&) const = default;
};

ChannelSums SumsOf(uint32_t pixel);

// The pixel of level `level` (1 or more) whose block has sums: each channel's
// (sum + 4^level / 2) / 4^level.
uint32_t BlockMean(const ChannelSums& sums, int level);

// The levels a cell of 64 x 32 pixels holds whole: 1 to 5, blocks of 2 to 32 pixels a side.
inline constexpr int kCellLevels = 5;

// The block sums of one cell at levels 1 to 5, each level's from the one before.
class CellSums {
  public:
    // cell is 64 x 32 pixels.
    explicit CellSums(const Bitmap& cell);

    // Row y of level `level` (1 to 5) as pixels: 64 >> level of them into out.
    void Means(int level, int y, uint32_t* out) const;
    // The sums of the whole cell: its part of a level-6 block.
    ChannelSums Total() const;

  private:
    // Each block's three sums in one word, so that one addition adds all three (the forms are
    // in level_sums.cpp): levels 1 to 5, rows top-down.
    static constexpr int kWords = 16 * 32 + 8 * 16 + 4 * 8 + 2 * 4 + 1 * 2;
    std::array<uint64_t, kWords> words_{};
};

// One block's sums in a level's row, and its column there.
struct ColumnSums {
    int64_t column = 0;
    ChannelSums sums;
};

// A row of one level's block sums that keeps only the columns that have any, sorted by column,
// each once: a map millions of cells wide with a few tiles costs its tiles, not its width.
using SparseRow = std::vector<ColumnSums>;

// Adds the blocks of from (sorted by column) into row, at their columns shifted right by shift
// bits: 1 adds a row of the level above, whose pairs of blocks fall in one block here. row stays
// sorted; scratch is memory to reuse.
void MergeInto(SparseRow& row, std::span<const ColumnSums> from, int shift, SparseRow& scratch);

}  // namespace tv
