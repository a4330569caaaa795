// The view at any scale: below 1:1 drawn from the pyramid, above it the 1:1 walk's pixels
// enlarged, and the offsets a zoom about a point leaves.
//
// Zoom z shows the export's picture at 2^z of its size, z from -6 (1/64) to 2 (4:1). The view
// offsets count screen pixels at every zoom: the scaled picture's pixel (x, y) lies at
// (x + 64 + shiftX, y + 32 + shiftY) on the surface, its top-left corner at (64 + shiftX,
// 32 + shiftY), so that at 1:1 the view placement holds as it always has.
#pragma once

#include <cstdint>

#include "catalogue/numbered_tiles.h"
#include "drawing/overview.h"
#include "drawing/pyramid.h"
#include "drawing/tile_cache.h"
#include "drawing/view.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace tv {

inline constexpr int kMinZoom = -6;
inline constexpr int kMaxZoom = 2;

// The lowest zoom a pyramid whose deepest level is deepestLevel can show: -deepestLevel, but not
// below kMinZoom.
int LowestZoom(int deepestLevel);

// The offsets after a zoom from `from` to `to` about the surface's point (x, y): the part of the
// map under that point stays under it (the pixel it shows at the finer zoom lies in the one it
// shows at the coarser). Held at the ends of the 32-bit range.
ViewOffsets ZoomedAbout(const ViewOffsets& offsets, int from, int to, int x, int y);

// The export's picture mapWidth x mapHeight as shown at zoom: 2^zoom of its size, rounded up below
// 1:1 (level -zoom's size).
LevelSize PictureAt(int64_t mapWidth, int64_t mapHeight, int zoom);

// The offsets a view shows at: below 1:1 a picture that fits the surface across (or down) is
// shown whole, centred that way, whatever offsets say; else offsets as they are.
ViewOffsets Settled(const ViewOffsets& offsets, const LevelSize& picture, int zoom, int width,
                    int height);

// The part of the export's picture that a surface width x height shows at zoom, in the export's
// pixels; at zoom 0 what ShownArea gives.
MapArea ShownAreaAt(const ViewOffsets& offsets, int zoom, int width, int height);

// Draws what a surface width x height shows at zoom (below 0) from level -zoom of pyramid, a
// screen pixel a level pixel. A row that level has not built (or does not keep) is drawn from the
// next coarser level that has built it, each of its pixels enlarged to a square of 2^d screen
// pixels, d levels coarser; black where no level has. The surface beyond the picture is left as
// it was.
void DrawScaledDown(const Pyramid& pyramid, int zoom, const ViewOffsets& offsets, int width,
                    int height, Canvas& canvas);

// Draws what a surface width x height shows at zoom (above 0): the pixels the 1:1 walk (WalkView)
// paints, each as a square of 2^zoom screen pixels, and nothing where it paints nothing. scratch
// is memory to reuse for the 1:1 pixels. What was painted before an error stays painted.
void WalkViewEnlarged(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount, int zoom,
                      const ViewOffsets& offsets, int width, int height, Canvas& canvas,
                      TileCache& cache, Bitmap& scratch);

}  // namespace tv
