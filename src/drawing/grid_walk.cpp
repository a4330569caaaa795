#include "grid_walk.h"

#include <algorithm>

#include "catalogue/tile_number.h"

namespace tv {

int64_t WalkedCells(int32_t colCount, int32_t rowCount) {
    const int64_t rows = int64_t{rowCount} + kExtraRows;
    return colCount < 1 || rows < 1 ? 0 : rows * colCount;
}

GridWalk::GridWalk(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount)
    : tiles_(tiles), cells_(WalkedCells(colCount, rowCount)) {
    // An empty list has no entry for the cursor to read.
    held_ = tiles_.Empty();
}

bool GridWalk::Next(WalkStep& step) {
    if (failed_) ThrowTileNumberError(tiles_[cursor_]);
    if (painted_ >= cells_) return false;
    if (held_) {
        BlackUpTo(cells_, step);
        return true;
    }
    const std::optional<int32_t>& number = tiles_.Numbers()[cursor_];
    if (!number) {
        // The cell-by-cell walk paints the next cell, then fails to read the cursor's entry.
        BlackUpTo(painted_ + 1, step);
        failed_ = true;
        return true;
    }
    if (*number <= painted_ || *number > cells_) {
        // Cell numbers only grow: this entry meets no cell, and the cursor waits on it for good.
        BlackUpTo(cells_, step);
        return true;
    }
    step = {painted_ + 1, *number, static_cast<int32_t>(cursor_ + 1)};
    painted_ = *number;
    if (cursor_ + 1 < tiles_.Size())
        ++cursor_;
    else
        held_ = true;  // the last entry keeps the cursor, and cells after it are higher
    return true;
}

void GridWalk::SkipTo(int64_t cell) {
    if (failed_ || held_) return;
    const int64_t before = std::min(cell - 1, cells_);
    for (;;) {
        const std::optional<int32_t>& number = tiles_.Numbers()[cursor_];
        if (!number || *number <= painted_ || *number > before) return;
        painted_ = *number;
        if (cursor_ + 1 == tiles_.Size()) {
            held_ = true;
            return;
        }
        ++cursor_;
    }
}

void GridWalk::BlackUpTo(int64_t last, WalkStep& step) {
    step = {painted_ + 1, last, 0};
    painted_ = last;
}

Point CellCorner(const Placement& placement, int32_t colCount, int64_t cell) {
    const int64_t row = (cell - 1) / colCount + 1;
    const int64_t col = (cell - 1) % colCount + 1;
    return {placement.originX + col * kCellWidth, placement.originY + row * kCellHeight};
}

void PaintBlackCells(Canvas& canvas, const Placement& placement, int32_t colCount,
                     int64_t firstCell, int64_t lastCell) {
    const Point first = CellCorner(placement, colCount, firstCell);
    const Point last = CellCorner(placement, colCount, lastCell);
    const Point lineStart = CellCorner(placement, colCount, 1);
    const int64_t lineEnd = lineStart.x + int64_t{colCount} * kCellWidth;
    if (first.y == last.y) {
        canvas.Rectangle(first.x, first.y, last.x + kCellWidth, last.y + kCellHeight);
        return;
    }
    canvas.Rectangle(first.x, first.y, lineEnd, first.y + kCellHeight);
    canvas.Rectangle(lineStart.x, first.y + kCellHeight, lineEnd, last.y);
    canvas.Rectangle(lineStart.x, last.y, last.x + kCellWidth, last.y + kCellHeight);
}

}  // namespace tv
