#include "view.h"

#include <algorithm>
#include <limits>

#include "drawing/grid_walk.h"

namespace tv {

namespace {

constexpr int64_t kDownMargin = 8 * kCellHeight;

bool Visible(const Point& corner, int width, int height) {
    return corner.x > -kCellWidth && corner.x < int64_t{width} + kCellWidth &&
           corner.y > -kCellHeight && corner.y < int64_t{height} + kCellHeight;
}

}  // namespace

void WalkView(const TileList& files, const TileNumberList& numbers, int32_t colCount,
              int32_t rowCount, const ViewOffsets& offsets, int width, int height, Canvas& canvas,
              TileImage& tile) {
    const Placement placement{offsets.shiftX, offsets.shiftY};
    canvas.SetBrushColor(0x000000);
    GridWalk walk(files, numbers, colCount, rowCount);
    WalkStep step;
    while (walk.Next(step)) {
        PaintBlackCells(canvas, placement, colCount, step.firstCell, step.lastCell);
        if (step.entry == 0) continue;
        const Point corner = CellCorner(placement, colCount, step.lastCell);
        if (Visible(corner, width, height))
            canvas.Draw(corner.x, corner.y, tile.Load(files[static_cast<size_t>(step.entry - 1)]));
    }
}

ViewCommand KeyCommand(ViewKey key, const ViewOffsets& offsets, int32_t colCount, int32_t rowCount,
                       int width, int height) {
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
            return when(int64_t{width} + kCellWidth < int64_t{colCount} * kCellWidth + shiftX,
                        ViewCommand::kScrollRight);
        case ViewKey::kUp:
            return when(shiftY + kCellHeight < -kCellHeight, ViewCommand::kScrollUp);
        case ViewKey::kDown:  // while the last row lies below a line eight cells above the bottom
            return when(int64_t{height} - kDownMargin < int64_t{rowCount} * kCellHeight + shiftY,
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
