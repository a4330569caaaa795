#include "view.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "drawing/grid_walk.h"
#include "platform/errors.h"

namespace tv {

namespace {

constexpr int64_t kDownMargin = 8 * kCellHeight;

bool Visible(const Point& corner, int width, int height) {
    return corner.x > -kCellWidth && corner.x < int64_t{width} + kCellWidth &&
           corner.y > -kCellHeight && corner.y < int64_t{height} + kCellHeight;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The rows and columns (from 1) whose cells pass the visibility test: corners c * 64 + shiftX
// in (-64, width + 64) and r * 32 + shiftY in (-32, height + 32). The rest of the grid lies off
// the surface, and so do its tiles.
class Window {
  public:
    Window(const ViewOffsets& offsets, int width, int height, int32_t colCount)
        : colCount_(colCount),
          firstCol_(std::max<int64_t>(1, FloorDiv(-kCellWidth - offsets.shiftX, kCellWidth) + 1)),
          lastCol_(std::min<int64_t>(
              colCount, FloorDiv(int64_t{width} + kCellWidth - 1 - offsets.shiftX, kCellWidth))),
          firstRow_(std::max<int64_t>(1, FloorDiv(-kCellHeight - offsets.shiftY, kCellHeight) + 1)),
          lastRow_(FloorDiv(int64_t{height} + kCellHeight - 1 - offsets.shiftY, kCellHeight)) {}

    // The first cell from cell on that lies in the window; past every cell when there is none.
    int64_t NextCell(int64_t cell) const {
        if (firstCol_ > lastCol_ || firstRow_ > lastRow_) return kPastAll;
        int64_t row = (cell - 1) / colCount_ + 1;
        int64_t col = (cell - 1) % colCount_ + 1;
        if (row < firstRow_) {
            row = firstRow_;
            col = firstCol_;
        } else if (col < firstCol_) {
            col = firstCol_;
        } else if (col > lastCol_) {
            ++row;
            col = firstCol_;
        }
        return row > lastRow_ ? kPastAll : (row - 1) * colCount_ + col;
    }

  private:
    static constexpr int64_t kPastAll = std::numeric_limits<int64_t>::max();
    int64_t colCount_, firstCol_, lastCol_, firstRow_, lastRow_;
};

// The walked grid's edges on the canvas: right of the last column and below the last row no
// cell is ever painted.
struct GridEdges {
    int64_t left, top, right, bottom;
};

GridEdges Edges(const Placement& placement, int32_t colCount, int32_t rowCount) {
    const int64_t rows = std::max<int64_t>(int64_t{rowCount} + kExtraRows, 0);
    return {placement.originX + kCellWidth, placement.originY + kCellHeight,
            placement.originX + (int64_t{colCount} + 1) * kCellWidth,
            placement.originY + (rows + 1) * kCellHeight};
}

// A drawn tile whose picture reaches beyond its cell, into cells that the walk paints later.
struct Overflow {
    int32_t entry;
    Point corner;
};

// After a walk failed, the cells after the last one it painted keep what the tiles drawn before
// reached into them: draws those parts again, in the order the tiles were drawn. A tile that
// cannot be read again now is passed over.
void DrawOverflow(const NumberedTiles& tiles, const std::vector<Overflow>& overflow,
                  const Placement& placement, int32_t colCount, const GridEdges& grid,
                  int64_t reached, Canvas& canvas, TileImage& tile) {
    const Point last = CellCorner(placement, colCount, reached);
    const Canvas::Rect restOfRow{last.x + kCellWidth, last.y, grid.right, last.y + kCellHeight};
    const Canvas::Rect rowsBelow{grid.left, last.y + kCellHeight, grid.right, grid.bottom};
    for (const Overflow& o : overflow) {
        try {
            tile.Draw(tiles[static_cast<size_t>(o.entry - 1)], canvas, o.corner.x, o.corner.y,
                      {restOfRow, rowsBelow});
        } catch (const Error&) {
        }
    }
}

// Draws the tile at path in its cell, which it paints black first unless the tile covers it.
// Of a tile larger than its cell, the cells after it paint over all but what lies right of the
// grid or below it: only its cell's part is kept, and it is read again when more can be seen.
PictureSize DrawTile(const NumberedTiles& tiles, int32_t entry, const Point& corner,
                     const GridEdges& grid, Canvas& canvas, TileCache& cache) {
    const auto place = static_cast<size_t>(entry - 1);
    const std::string& path = tiles[place];
    const Canvas::Rect surface = canvas.Extent();
    const Canvas::Rect cell{corner.x, corner.y, corner.x + kCellWidth, corner.y + kCellHeight};
    const Canvas::Rect rightOfGrid{grid.right, corner.y, surface.right, surface.bottom};
    const Canvas::Rect belowGrid{corner.x, grid.bottom, grid.right, surface.bottom};
    if (const TileCache::Kept* kept = cache.Find(path, place)) {
        const Canvas::Rect extent = surface.Intersected(
            {corner.x, corner.y, corner.x + kept->size.width, corner.y + kept->size.height});
        if (extent.Intersected(rightOfGrid).Empty() && extent.Intersected(belowGrid).Empty()) {
            if (kept->size.width < kCellWidth || kept->size.height < kCellHeight)
                canvas.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
            canvas.Draw(corner.x, corner.y, kept->cell);
            return kept->size;
        }
    }
    canvas.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
    return cache.Read(path, place, canvas, corner.x, corner.y, kCellWidth, kCellHeight,
                      {rightOfGrid, belowGrid});
}

}  // namespace

void WalkView(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount,
              const ViewOffsets& offsets, int width, int height, Canvas& canvas, TileCache& cache) {
    canvas.SetBrushColor(0x000000);
    if (colCount < 1) return;  // a grid without columns has no cells
    cache.CatchUp();
    const Placement placement{offsets.shiftX, offsets.shiftY};
    const Window window(offsets, width, height, colCount);
    const GridEdges grid = Edges(placement, colCount, rowCount);
    std::vector<Overflow> overflow;
    GridWalk walk(tiles, colCount, rowCount);
    WalkStep step;
    try {
        for (;;) {
            // Cells outside the window show nothing: their entries are passed over, and the walk
            // goes on at the next cell inside it.
            walk.SkipTo(window.NextCell(walk.Reached() + 1));
            if (!walk.Next(step)) break;
            const Point corner = CellCorner(placement, colCount, step.lastCell);
            const bool drawn = step.entry != 0 && Visible(corner, width, height);
            // A drawn tile's own cell is painted with it.
            const int64_t lastBlack = drawn ? step.lastCell - 1 : step.lastCell;
            if (lastBlack >= step.firstCell)
                PaintBlackCells(canvas, placement, colCount, step.firstCell, lastBlack);
            if (!drawn) continue;
            const PictureSize size = DrawTile(tiles, step.entry, corner, grid, canvas, cache);
            if (size.width > kCellWidth || size.height > kCellHeight)
                overflow.push_back({step.entry, corner});
        }
    } catch (...) {
        DrawOverflow(tiles, overflow, placement, colCount, grid, walk.Reached(), canvas,
                     cache.Reader());
        throw;
    }
}

GridSpan GridAt(int32_t colCount, int32_t rowCount, int zoom) {
    const int64_t width = int64_t{colCount} * kCellWidth;
    const int64_t height = int64_t{rowCount} * kCellHeight;
    if (zoom >= 0) return {width << zoom, height << zoom};
    const int64_t round = (int64_t{1} << -zoom) - 1;
    return {(width + round) >> -zoom, (height + round) >> -zoom};
}

ViewCommand KeyCommand(ViewKey key, const ViewOffsets& offsets, int32_t colCount, int32_t rowCount,
                       int width, int height) {
    return KeyCommand(key, offsets, GridAt(colCount, rowCount), width, height);
}

ViewCommand KeyCommand(ViewKey key, const ViewOffsets& offsets, const GridSpan& grid, int width,
                       int height) {
    // In 64 bits: none of these sums and products may wrap.
    const int64_t shiftX = offsets.shiftX;
    const int64_t shiftY = offsets.shiftY;
    const auto when = [](bool condition, ViewCommand command) {
        return condition ? command : ViewCommand::kNone;
    };
    switch (key) {
        case ViewKey::kLeft:  // while the first column starts more than a cell left of the surface
            return when(shiftX + kCellWidth < -kCellWidth, ViewCommand::kScrollLeft);
        case ViewKey::kRight:  // while the last column starts more than a cell beyond the width
            return when(int64_t{width} + kCellWidth < grid.width + shiftX,
                        ViewCommand::kScrollRight);
        case ViewKey::kUp:
            return when(shiftY + kCellHeight < -kCellHeight, ViewCommand::kScrollUp);
        case ViewKey::kDown:  // while the last row lies below a line eight cells above the bottom
            return when(int64_t{height} - kDownMargin < grid.height + shiftY,
                        ViewCommand::kScrollDown);
        case ViewKey::kClear:
        case ViewKey::kHome:
            return ViewCommand::kCentre;
        case ViewKey::kDelete:
            return ViewCommand::kClear;
        case ViewKey::kOther:
            break;
    }
    return ViewCommand::kNone;
}

int32_t Shifted(int32_t shift, int32_t delta) {
    const int64_t moved = int64_t{shift} + delta;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace tv
