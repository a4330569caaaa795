// The grid walk written out literally, cell by cell, converting the cursor's entry afresh at
// every cell: the reference that the fast walk must paint, raise and report exactly like.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "catalogue/grid_shape.h"
#include "catalogue/tile_number.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"

namespace tv::test {

struct LiteralPlacement {
    bool view = true;  // false: the export's placement, no offsets and no visibility test
    int32_t shiftX = 0;
    int32_t shiftY = 0;
    int width = 0;  // the view's surface, for the visibility test
    int height = 0;
};

// Stores the height rule in rowCount, then visits rows 1 .. rowCount + 10 and columns
// 1 .. colCount: paints each cell black, and draws the cursor's entry where its number equals
// the cell's, whole. The export reports its progress after each drawn tile. An empty list is not
// walked.
inline void LiteralWalk(const TileList& files, int32_t colCount, int32_t& rowCount,
                        const LiteralPlacement& placement, Canvas& canvas,
                        const std::function<void(int)>& progress = {}) {
    if (files.empty()) return;
    rowCount = HeightRule(files, colCount);
    canvas.SetBrushColor(0x000000);
    BmpReader reader;
    Bitmap tile;
    const size_t count = files.size();
    size_t cursor = 1;
    int64_t k = 0;
    for (int64_t r = 1; r <= int64_t{rowCount} + 10; ++r) {
        for (int64_t c = 1; c <= colCount; ++c) {
            ++k;
            const int64_t x = placement.view ? c * 64 + placement.shiftX : (c - 1) * 64;
            const int64_t y = placement.view ? r * 32 + placement.shiftY : (r - 1) * 32;
            canvas.Rectangle(x, y, x + 64, y + 32);
            if (TileNumber(files[cursor - 1]) != k) continue;
            const bool visible =
                x > -64 && x < placement.width + 64 && y > -32 && y < placement.height + 32;
            if (!placement.view || visible) {
                reader.Load(files[cursor - 1], tile);
                canvas.Draw(x, y, tile);
                if (!placement.view)
                    progress(static_cast<int>(std::rint(cursor / (count / 100.0))));
            }
            if (cursor != count) ++cursor;
        }
    }
}

}  // namespace tv::test
