#include "scaled_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include "drawing/grid_walk.h"

namespace tv {

namespace {

// No pixel a walk paints has its top byte set: our pixels are 0x00RRGGBB.
constexpr uint32_t kUnpainted = 0xFF000000;

int32_t Held(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Where the scaled picture's top-left corner lies on the surface.
Point Corner(const ViewOffsets& offsets) {
    return {int64_t{kCellWidth} + offsets.shiftX, int64_t{kCellHeight} + offsets.shiftY};
}

// The surface's pixels [first, end) along one axis that show a scaled picture length long whose
// first pixel lies at origin, on a surface size long.
struct Span {
    int64_t first;
    int64_t end;
    bool Empty() const { return first >= end; }
};

Span Shown(int64_t origin, int64_t length, int size) {
    return {std::max<int64_t>(0, origin), std::min<int64_t>(size, origin + length)};
}

// The finest level from level on that has built row (counted at level), with how many levels
// coarser it is; -1 when none has.
int BuiltFrom(const Pyramid& pyramid, const std::array<int, 64>& built, int level, int64_t row) {
    for (int coarser = level; coarser <= pyramid.DeepestLevel(); ++coarser) {
        const int d = coarser - level;
        if (pyramid.Has(coarser) && (row >> d) < built[static_cast<size_t>(coarser)]) return d;
    }
    return -1;
}

// Draws the runs of painted pixels of line, the surface's pixels from x on in row y.
void DrawPainted(Canvas& canvas, int64_t x, int64_t y, const Bitmap& line, Bitmap& run) {
    const uint32_t* pixels = line.Row(0);
    for (int from = 0; from < line.Width();) {
        if (pixels[from] == kUnpainted) {
            ++from;
            continue;
        }
        int to = from;
        while (to < line.Width() && pixels[to] != kUnpainted) ++to;
        run.Reset(to - from, 1);
        std::copy(pixels + from, pixels + to, run.Row(0));
        canvas.Draw(x + from, y, run);
        from = to;
    }
}

}  // namespace

int LowestZoom(int deepestLevel) {
    return std::max(kMinZoom, -deepestLevel);
}

ViewOffsets ZoomedAbout(const ViewOffsets& offsets, int from, int to, int x, int y) {
    const auto along = [&](int32_t shift, int origin, int point) {
        // The scaled picture's pixel under the point, at the zoom before and after.
        const int64_t before = int64_t{point} - origin - shift;
        const int64_t after =
            to >= from ? before * (int64_t{1} << (to - from)) : before >> (from - to);
        return Held(int64_t{point} - origin - after);
    };
    return {along(offsets.shiftX, kCellWidth, x), along(offsets.shiftY, kCellHeight, y)};
}

MapArea ShownAreaAt(const ViewOffsets& offsets, int zoom, int width, int height) {
    const Point corner = Corner(offsets);
    // The surface's first pixel and the one past its last, in the scaled picture's pixels.
    const int64_t left = -corner.x, top = -corner.y;
    const int64_t right = left + width, bottom = top + height;
    if (zoom <= 0)
        return {left << -zoom, top << -zoom, int64_t{width} << -zoom, int64_t{height} << -zoom};
    const int64_t round = (int64_t{1} << zoom) - 1;  // the last pixel reaches into its square
    return {left >> zoom, top >> zoom, ((right + round) >> zoom) - (left >> zoom),
            ((bottom + round) >> zoom) - (top >> zoom)};
}

void DrawScaledDown(const Pyramid& pyramid, int zoom, const ViewOffsets& offsets, int width,
                    int height, Canvas& canvas) {
    const int level = -zoom;
    const LevelSize size = pyramid.SizeOf(level);
    const Point corner = Corner(offsets);
    const Span columns = Shown(corner.x, size.width, width);
    const Span rows = Shown(corner.y, size.height, height);
    if (columns.Empty() || rows.Empty()) return;
    // The rows built when the drawing starts: rows that a build finishes meanwhile wait for the
    // next drawing, so that each row is drawn from one level.
    std::array<int, 64> built{};
    for (int kept = pyramid.FirstLevel(); kept <= pyramid.DeepestLevel() && kept > 0; ++kept)
        built[static_cast<size_t>(kept)] = pyramid.BuiltRows(kept);
    Bitmap line(static_cast<int>(columns.end - columns.first), 1);
    uint32_t* pixels = line.Row(0);
    const int64_t firstColumn = columns.first - corner.x;  // in the level's pixels
    for (int64_t y = rows.first; y < rows.end; ++y) {
        const int64_t row = y - corner.y;
        const int d = BuiltFrom(pyramid, built, level, row);
        if (d < 0) {
            std::fill_n(pixels, line.Width(), 0u);
        } else {
            const uint32_t* source = pyramid.Level(level + d).Row(static_cast<int>(row >> d));
            for (int x = 0; x < line.Width(); ++x) pixels[x] = source[(firstColumn + x) >> d];
        }
        canvas.Draw(columns.first, y, line);
    }
}

LevelSize PictureAt(int64_t mapWidth, int64_t mapHeight, int zoom) {
    if (zoom <= 0) return LevelSizeOf(mapWidth, mapHeight, -zoom);
    return {mapWidth << zoom, mapHeight << zoom};
}

ViewOffsets Settled(const ViewOffsets& offsets, const LevelSize& picture, int zoom, int width,
                    int height) {
    if (zoom >= 0) return offsets;
    const auto settled = [](int32_t shift, int64_t length, int size, int32_t margin) {
        // The picture's first pixel lies at margin + shift.
        return length <= size ? Held((size - length) / 2 - margin) : shift;
    };
    return {settled(offsets.shiftX, picture.width, width, kCellWidth),
            settled(offsets.shiftY, picture.height, height, kCellHeight)};
}

void WalkViewEnlarged(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount, int zoom,
                      const ViewOffsets& offsets, int width, int height, Canvas& canvas,
                      TileCache& cache, Bitmap& scratch) {
    const Point corner = Corner(offsets);
    const int64_t round = (int64_t{1} << zoom) - 1;
    // The picture's 1:1 pixels that the surface shows, from (left, top) to before (right,
    // bottom): the 1:1 walk paints them onto scratch as onto a surface of that size.
    const int64_t left = -corner.x >> zoom, top = -corner.y >> zoom;
    const int64_t right = (width - corner.x + round) >> zoom;
    const int64_t bottom = (height - corner.y + round) >> zoom;
    const int scratchWidth = static_cast<int>(right - left);
    const int scratchHeight = static_cast<int>(bottom - top);
    scratch.Reset(scratchWidth, scratchHeight, kUnpainted);
    const auto enlarge = [&] {
        Bitmap line(width, 1);
        Bitmap run;
        for (int y = 0; y < height; ++y) {
            const uint32_t* source = scratch.Row(static_cast<int>(((y - corner.y) >> zoom) - top));
            for (int x = 0; x < width; ++x)
                line.Row(0)[x] = source[((x - corner.x) >> zoom) - left];
            DrawPainted(canvas, 0, y, line, run);
        }
    };
    Canvas scratchCanvas(scratch);
    const ViewOffsets at{Held(-kCellWidth - left), Held(-kCellHeight - top)};
    try {
        WalkView(tiles, colCount, rowCount, at, scratchWidth, scratchHeight, scratchCanvas, cache);
    } catch (...) {
        enlarge();
        throw;
    }
    enlarge();
}

}  // namespace tv
