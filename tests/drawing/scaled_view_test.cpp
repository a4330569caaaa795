// The view at any scale: the offsets' convention and the zoom about a point, the levels of a real
// map's pyramid drawn a pixel a screen pixel, a coarser level standing in for rows not built, and
// the 1:1 walk's pixels enlarged.
#include "drawing/scaled_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/pyramid_support.h"
#include "platform/errors.h"
#include "support/backgrounds.h"
#include "support/literal_walk.h"
#include "support/picture_compare.h"

namespace tv {
namespace {

using test::Difference;

constexpr uint32_t kGrey = 0x808080;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

TEST(ScaledView, AtOneToOneTheViewPlacementHolds) {
    const ViewOffsets offsets[] = {{0, 0}, {-192, -384}, {77, -5}, {INT32_MIN, INT32_MAX}};
    for (const ViewOffsets& o : offsets) {
        EXPECT_EQ(ShownAreaAt(o, 0, 700, 480), ShownArea(o, 700, 480)) << o.shiftX;
        EXPECT_EQ(ZoomedAbout(o, 0, 0, 300, 200), o) << o.shiftX;
    }
}

// Out to 1/64, or to the pyramid's deepest level when that comes first.
TEST(ScaledView, ZoomsOutAsFarAsThePyramidGoes) {
    const struct {
        int deepestLevel, lowest;
    } cases[] = {{12, -6}, {6, -6}, {3, -3}, {1, -1}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(LowestZoom(c.deepestLevel), c.lowest) << c.deepestLevel;
}

// At zoom z the picture's corner lies at (64 + shiftX, 32 + shiftY) and each of its pixels spans
// 2^z screen pixels: the surface shows this much of the export.
TEST(ScaledView, ShowsThisMuchOfTheExportAtEachZoom) {
    const struct {
        ViewOffsets offsets;
        int zoom;
        MapArea area;
    } cases[] = {
        {{0, 0}, -1, {-128, -64, 1400, 960}},
        {{-100, -50}, -3, {288, 144, 5600, 3840}},  // the corner at (-36, -18): 8 times that
        {{0, 0}, 1, {-32, -16, 350, 240}},
        {{-65, -33}, 1, {0, 0, 351, 241}},  // one pixel in: the first square is half shown
        {{-64, -32}, 2, {0, 0, 175, 120}},
        {{-63, -31}, 2, {-1, -1, 176, 121}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownAreaAt(c.offsets, c.zoom, 700, 480), c.area)
            << c.offsets.shiftX << ", " << c.zoom;
}

// The export's pixels that the surface's pixel (x, y) shows at zoom: [first, end) either way.
MapArea UnderPoint(const ViewOffsets& offsets, int zoom, int x, int y) {
    const int64_t u = int64_t{x} - 64 - offsets.shiftX, v = int64_t{y} - 32 - offsets.shiftY;
    if (zoom <= 0) return {u << -zoom, v << -zoom, int64_t{1} << -zoom, int64_t{1} << -zoom};
    return {FloorDiv(u, 1 << zoom), FloorDiv(v, 1 << zoom), 1, 1};
}

bool Inside(const MapArea& inner, const MapArea& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(ScaledView, AZoomKeepsTheMapUnderThePointer) {
    const ViewOffsets offsets[] = {{0, 0}, {-1000, -3001}, {333, 17}, {-64, -32}, {-1, -2}};
    const struct { int x, y; } points[] = {{0, 0}, {350, 240}, {699, 479}, {1, 3}};
    for (const ViewOffsets& o : offsets) {
        for (const auto& p : points) {
            for (int from = kMinZoom; from <= kMaxZoom; ++from) {
                for (const int to : {from - 1, from + 1}) {
                    if (to < kMinZoom || to > kMaxZoom) continue;
                    const ViewOffsets zoomed = ZoomedAbout(o, from, to, p.x, p.y);
                    const MapArea before = UnderPoint(o, from, p.x, p.y);
                    const MapArea after = UnderPoint(zoomed, to, p.x, p.y);
                    EXPECT_TRUE(to > from ? Inside(after, before) : Inside(before, after))
                        << o.shiftX << ", " << o.shiftY << " at " << p.x << ", " << p.y << " from "
                        << from << " to " << to;
                }
                // In and out again: where it was.
                if (from < kMaxZoom) {
                    const ViewOffsets in = ZoomedAbout(o, from, from + 1, p.x, p.y);
                    EXPECT_EQ(ZoomedAbout(in, from + 1, from, p.x, p.y), o);
                }
            }
        }
    }
    // The pointer over the picture's pixel (100, 50) at 1:1, at (264, 132) on the surface: at 2:1
    // that pixel's square starts there, at 1:2 the pixel that holds it lies there.
    EXPECT_EQ(ZoomedAbout({100, 50}, 0, 1, 264, 132), (ViewOffsets{0, 0}));
    EXPECT_EQ(ZoomedAbout({100, 50}, 0, -1, 264, 132), (ViewOffsets{150, 75}));
    // Far beyond 32 bits: held at the ends.
    EXPECT_EQ(ZoomedAbout({INT32_MIN, INT32_MAX}, -6, 2, 0, 0),
              (ViewOffsets{INT32_MIN, INT32_MAX}));
}

// What a surface prefilled grey shows of pyramid at zoom, drawn.
Bitmap DrawnDown(const Pyramid& pyramid, int zoom, const ViewOffsets& offsets, int width,
                 int height) {
    Bitmap surface(width, height, kGrey);
    Canvas canvas(surface);
    DrawScaledDown(pyramid, zoom, offsets, width, height, canvas);
    return surface;
}

TEST(ScaledView, DrawsALevelAPixelAScreenPixel) {
    const test::TempDir dir;
    test::WriteRealMap(dir.Dir(), "symbolic-l", 11, 99, {4, 30, 31});
    TileList files;
    for (int n = 1; n <= 99; ++n) {
        if (n == 4 || n == 30 || n == 31) continue;
        files.push_back(dir.Dir() + "t1" + std::to_string(10000 + n).substr(1) + ".bmp");
    }
    const Bitmap exported = test::Exported(files, 11, dir);
    const test::Built built = test::Build(files, 11, {8});
    ASSERT_EQ(built.pyramid->DeepestLevel(), 7);
    const ViewOffsets offsets[] = {{0, 0}, {-64, -32}, {-300, -100}, {200, 90}, {-5000, 0}};
    constexpr int kWidth = 300, kHeight = 170;
    for (int zoom = -1; zoom >= kMinZoom; --zoom) {
        const Bitmap level = test::BlockMeans(exported, -zoom);
        for (const ViewOffsets& o : offsets) {
            Bitmap expected(kWidth, kHeight, kGrey);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const int64_t u = x - 64 - o.shiftX, v = y - 32 - o.shiftY;
                    if (u >= 0 && v >= 0 && u < level.Width() && v < level.Height())
                        expected.Row(y)[x] = level.Pixel(static_cast<int>(u), static_cast<int>(v));
                }
            }
            EXPECT_EQ(Difference(DrawnDown(*built.pyramid, zoom, o, kWidth, kHeight), expected), "")
                << zoom << " at " << o.shiftX << ", " << o.shiftY;
        }
    }
}

// A pyramid of a 256 x 128 picture whose levels hold pieces of the real picture, each level
// different, so that a drawn pixel shows which level it came from.
struct PieceLevels {
    explicit PieceLevels(const PyramidLimits& limits) : pyramid(256, 128, limits) {
        for (int level = pyramid.FirstLevel(); level <= pyramid.DeepestLevel(); ++level) {
            LevelPicture& picture = pyramid.Level(level);
            const Bitmap piece =
                test::RealPiece(level * 40, level * 20, picture.Width(), picture.Height());
            for (int y = 0; y < picture.Height(); ++y)
                std::copy_n(piece.Row(y), picture.Width(), picture.Row(y));
        }
    }
    Pyramid pyramid;
};

TEST(ScaledView, ARowNotBuiltShowsTheNextCoarserLevelThatHasIt) {
    // Levels 1 to 6 (of 128 x 64 down to 4 x 2 pixels).
    PieceLevels levels({4});
    Pyramid& pyramid = levels.pyramid;
    ASSERT_EQ(pyramid.DeepestLevel(), 6);
    const int built[] = {0, 20, 16, 4, 6, 0, 2};  // rows built of levels 1 to 6
    for (int level = 1; level <= 6; ++level) pyramid.SetBuiltRows(level, built[level]);
    // At 1:2, the picture's corner at the surface's: its row y is level 1's row y.
    const Bitmap shown = DrawnDown(pyramid, -1, {-64, -32}, 150, 70);
    const struct {
        int firstRow, endRow;
        int level;  // the level drawn, enlarged 2^(level - 1) times
        const char* what;
    } bands[] = {
        {0, 20, 1, "the rows level 1 has built"},
        {20, 32, 2, "level 2's first 16 rows"},
        {32, 48, 4, "level 3 has no more than level 1; level 4's first 6 rows"},
        {48, 64, 6, "level 5 has none; level 6 has all"},
    };
    for (const auto& band : bands) {
        const int d = band.level - 1;
        for (int y = band.firstRow; y < band.endRow; ++y)
            for (int x = 0; x < 128; ++x)
                ASSERT_EQ(shown.Pixel(x, y), pyramid.Level(band.level).Pixel(x >> d, y >> d))
                    << band.what << ": " << x << ", " << y;
    }
    EXPECT_EQ(shown.Pixel(128, 10), kGrey);  // beyond the picture: as it was
    EXPECT_EQ(shown.Pixel(10, 64), kGrey);

    // Nothing built: the picture's area black.
    for (int level = 1; level <= 6; ++level) pyramid.SetBuiltRows(level, 0);
    const Bitmap unbuilt = DrawnDown(pyramid, -2, {0, 0}, 150, 70);
    EXPECT_EQ(unbuilt.Pixel(64, 32), 0u);
    EXPECT_EQ(unbuilt.Pixel(64 + 63, 32 + 31), 0u);
    EXPECT_EQ(unbuilt.Pixel(64 + 64, 32), kGrey);
}

TEST(ScaledView, ALevelNotKeptShowsTheFinestKeptOneEnlarged) {
    // The whole picture over 64 KiB: the levels that fit in 3 KiB, 3 to 6, are kept.
    PieceLevels levels({4, 64 << 10, 3 << 10});
    Pyramid& pyramid = levels.pyramid;
    ASSERT_EQ(pyramid.FirstLevel(), 3);
    for (int level = 3; level <= 6; ++level)
        pyramid.SetBuiltRows(level, pyramid.Level(level).Height());
    const Bitmap shown = DrawnDown(pyramid, -1, {-64, -32}, 128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(shown.Pixel(x, y), pyramid.Level(3).Pixel(x >> 2, y >> 2)) << x << ", " << y;
}

// The 1:1 walk's pixels as the literal walk paints them onto a grey surface the size of the part
// of the picture shown, each then enlarged to a square of 2^zoom pixels.
Bitmap LiterallyEnlarged(const TileList& files, int32_t colCount, int zoom,
                         const ViewOffsets& offsets, int width, int height) {
    const int64_t side = int64_t{1} << zoom;
    const int64_t cornerX = 64 + offsets.shiftX, cornerY = 32 + offsets.shiftY;
    const int64_t left = FloorDiv(-cornerX, side), top = FloorDiv(-cornerY, side);
    const int64_t right = FloorDiv(width - cornerX + side - 1, side);
    const int64_t bottom = FloorDiv(height - cornerY + side - 1, side);
    Bitmap part(static_cast<int>(right - left), static_cast<int>(bottom - top), kGrey);
    Canvas canvas(part);
    const test::LiteralPlacement placement{true, static_cast<int32_t>(-64 - left),
                                           static_cast<int32_t>(-32 - top), part.Width(),
                                           part.Height()};
    int32_t rowCount = 0;
    try {
        test::LiteralWalk(files, colCount, rowCount, placement, canvas);
    } catch (const Error&) {
        // What was painted before stays.
    }
    Bitmap surface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.Row(y)[x] = part.Pixel(static_cast<int>(FloorDiv(x - cornerX, side) - left),
                                           static_cast<int>(FloorDiv(y - cornerY, side) - top));
    return surface;
}

TEST(ScaledView, AboveOneToOneEachPixelOfTheWalkIsASquare) {
    const test::TempDir dir;
    const test::RealMap map{dir, 4};
    TileList files = map.Tiles(1, 12);
    files[5] = map.Tile(6, 200, 90);  // larger than its cell
    files[7] = map.Tile(8, 150, 70);  // at the grid's right edge: shows beyond it
    files[9] = map.Tile(10, 20, 13);  // smaller
    TileList failing = files;
    failing.insert(failing.begin() + 10, dir.Write("t1_x.bmp"));
    failing.push_back(map.Tile(16));
    const ViewOffsets offsets[] = {{0, 0}, {-64, -32}, {-101, -47}, {37, 11}, {-900, -9}};
    constexpr int kWidth = 310, kHeight = 190;
    for (const TileList* list : {&files, &failing}) {
        const NumberedTiles tiles(*list);
        const int32_t rowCount = HeightRule(*list, 4);
        TileCache tile;
        Bitmap scratch;
        for (const int zoom : {1, 2}) {
            for (const ViewOffsets& o : offsets) {
                Bitmap surface(kWidth, kHeight, kGrey);
                Canvas canvas(surface);
                std::string error;
                try {
                    WalkViewEnlarged(tiles, 4, rowCount, zoom, o, kWidth, kHeight, canvas, tile,
                                     scratch);
                } catch (const Error& e) {
                    error = e.what();
                }
                EXPECT_EQ(error, list == &files ? "" : "'_x' is not a valid integer value");
                EXPECT_EQ(
                    Difference(surface, LiterallyEnlarged(*list, 4, zoom, o, kWidth, kHeight)), "")
                    << zoom << " at " << o.shiftX << ", " << o.shiftY;
            }
        }
    }
}

}  // namespace
}  // namespace tv
