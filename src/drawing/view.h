// The view: the grid walked onto the main window's surface, shifted by the view offsets, and the
// keys and commands that move it.
#pragma once

#include <cstdint>

#include "catalogue/numbered_tiles.h"
#include "drawing/tile_cache.h"
#include "platform/canvas.h"

namespace tv {

// Pixels per scroll command: three cell widths, six cell heights.
inline constexpr int32_t kScrollStep = 192;

struct ViewOffsets {
    int32_t shiftX = 0;  // larger moves the picture right
    int32_t shiftY = 0;  // larger moves the picture down

    bool operator==(const ViewOffsets&) const = default;
};

// One walk in view placement onto canvas, a surface width x height pixels: every cell black at
// (c * 64 + shiftX, r * 32 + shiftY), and each entry that meets its cell drawn there when the
// cell's corner lies within a cell's size of the surface (so a tile just off screen is neither
// read nor drawn, though it still uses up its entry). rowCount is the stored height rule. What
// was painted before an error stays painted. A tile is drawn from cache when it was decoded
// before and its file is proven unchanged since, else read and kept there: the pixels are the
// same either way.
void WalkView(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount,
              const ViewOffsets& offsets, int width, int height, Canvas& canvas, TileCache& cache);

// The keys of the view, as the window system names them.
enum class ViewKey { kLeft, kRight, kUp, kDown, kClear, kHome, kDelete, kOther };

enum class ViewCommand {
    kNone,
    kScrollLeft,
    kScrollRight,
    kScrollUp,
    kScrollDown,
    kCentre,
    kClear
};

// The grid of cells as the view shows it at a scale, in screen pixels: colCount x 64 by
// rowCount x 32 (the stored height rule) at 1:1.
struct GridSpan {
    int64_t width = 0;
    int64_t height = 0;
};

// The grid's span at zoom z (2^z of its size; see scaled_view.h), rounded up below 1:1.
GridSpan GridAt(int32_t colCount, int32_t rowCount, int zoom = 0);

// The command a key press runs on a loaded map, width x height being the surface's size: the
// arrows scroll only while there is more of the grid that way, Clear (keypad 5 without Num Lock)
// and Home centre, Delete clears.
ViewCommand KeyCommand(ViewKey key, const ViewOffsets& offsets, int32_t colCount, int32_t rowCount,
                       int width, int height);
// The same for the grid shown at any scale: the arrows' conditions hold in screen pixels.
ViewCommand KeyCommand(ViewKey key, const ViewOffsets& offsets, const GridSpan& grid, int width,
                       int height);

// shift moved by delta, held at the ends of the 32-bit range rather than wrapping.
int32_t Shifted(int32_t shift, int32_t delta);

}  // namespace tv
