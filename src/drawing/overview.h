// The overview's terms: how large its picture may be, the bands of rows it is given, and the part
// of the export's picture the main window shows, which the overview frames and a click in it
// centres on. No windows. The overview's pixels come from the map's pyramid (drawing/pyramid.h).
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/grid_walk.h"
#include "drawing/view.h"
#include "platform/bitmap.h"

namespace tv {

// The overview's picture fits this many pixels either way: it shows the pyramid's first level
// that fits, and the pyramid goes down to such a level.
inline constexpr int kOverviewLimit = 1024;

struct OverviewSize {
    int width = 0;
    int height = 0;
    bool operator==(const OverviewSize&) const = default;
};

// A rectangle of the export's picture, in its pixels.
struct MapArea {
    int64_t x = 0;
    int64_t y = 0;
    int64_t width = 0;
    int64_t height = 0;
    bool operator==(const MapArea&) const = default;
};

// The part of the export's picture that the main window's surface, width x height pixels, shows
// at offsets: the view places the picture's pixel (x, y) at (x + 64 + shiftX, y + 32 + shiftY).
MapArea ShownArea(const ViewOffsets& offsets, int width, int height);

// The offsets at which the surface's centre shows the export's pixel (x, y), held at the ends of
// the 32-bit range.
ViewOffsets CentredOn(int64_t x, int64_t y, int width, int height);

// What the overview is given as the pyramid's build goes on: finished rows of its picture, and
// the cells whose tile could not be read.
struct OverviewBand {
    int top = 0;    // the first row of pixels, in the overview's picture
    Bitmap pixels;  // the overview's width, the finished rows; none for cells alone
    // The top-left corners, in the export's placement, of the cells whose tile could not be read
    // since the band before: they stay black.
    std::vector<Point> unread;
};

}  // namespace tv
