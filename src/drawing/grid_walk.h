// The grid walk: the cells it paints black and the list entries it draws, in the order of a walk
// that visits the grid cell by cell, found from the list rather than by visiting every cell.
#pragma once

#include <cstdint>

#include "catalogue/numbered_tiles.h"
#include "platform/canvas.h"

namespace tv {

inline constexpr int kCellWidth = 64;
inline constexpr int kCellHeight = 32;
// The walk covers this many rows below the height rule's last row.
inline constexpr int kExtraRows = 10;

// The number of cells a walk visits: (rowCount + 10) rows of colCount cells, or 0 when either
// is below 1. Needs 64 bits: both factors may be near 2^31.
int64_t WalkedCells(int32_t colCount, int32_t rowCount);

// One step of a walk: cells firstCell to lastCell (numbered from 1, row by row) are painted
// black, one after the other; then, if entry is not 0, the list entry with that number (counted
// from 1) meets cell lastCell and is drawn there.
struct WalkStep {
    int64_t firstCell = 0;
    int64_t lastCell = 0;
    int32_t entry = 0;
};

// Walks the grid colCount cells wide and WalkedCells(colCount, rowCount) cells long. The cursor
// starts at the first entry; an entry meets the cell its number names when the walk reaches it; one
// whose number the walk has passed (lower, or repeated) holds the cursor for good, and so does the
// last entry once drawn. Costs O(entries), whatever the number of cells.
class GridWalk {
  public:
    // tiles must outlive the walk.
    GridWalk(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount);

    // The next step; false when every cell has been painted. Throws EConvertError for an entry
    // whose number does not convert, at the call after the step that paints the cell where the
    // cursor first reads it, as the cell-by-cell walk raises it.
    bool Next(WalkStep& step);

    // The last cell a step has covered so far.
    int64_t Reached() const { return painted_; }

    // Moves the cursor past the entries that would meet cells before cell, as their steps would,
    // without the steps: for a caller to whom those cells show nothing. An entry that fails,
    // holds the cursor or meets a later cell is left for Next.
    void SkipTo(int64_t cell);

  private:
    // Paints the cells up to last black; the cursor meets nothing there.
    void BlackUpTo(int64_t last, WalkStep& step);

    const NumberedTiles& tiles_;
    int64_t cells_;
    int64_t painted_ = 0;  // the last cell painted
    size_t cursor_ = 0;    // index of the entry waiting for its cell
    bool held_ = false;    // the cursor will meet no further cell
    bool failed_ = false;  // the cursor's entry does not convert: raise it on the next call
};

// Where a walk puts cell (r, c), counted from 1: its top-left corner is
// (originX + c * 64, originY + r * 32).
struct Placement {
    int64_t originX = 0;
    int64_t originY = 0;
};

// The cells firstCell to lastCell of a grid colCount wide, painted black on canvas: one rectangle
// for the first row's part, one for the whole rows between and one for the last row's part.
// (Cells are black inside and on their outline, so adjacent cells make one rectangle.)
void PaintBlackCells(Canvas& canvas, const Placement& placement, int32_t colCount,
                     int64_t firstCell, int64_t lastCell);

struct Point {
    int64_t x = 0;
    int64_t y = 0;
};

// The top-left corner of cell number cell in a grid colCount wide.
Point CellCorner(const Placement& placement, int32_t colCount, int64_t cell);

}  // namespace tv
