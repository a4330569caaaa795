// The overview's picture against the export's, box-filtered here pixel by pixel, on maps cut from
// a real picture; its bands, its counts of tiles that cannot be read, a walk that fails, and
// cancelling.
#include "drawing/overview.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/export.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/picture_compare.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

using test::Difference;

constexpr uint32_t kUnbuilt = 0xABCDEF;  // no band has given this pixel

// The export's picture of files, as Save As writes it.
Bitmap Exported(const TileList& files, int32_t colCount, const test::TempDir& dir) {
    const std::string path = dir.Dir() + "export.out";
    const NumberedTiles tiles(files);
    int32_t rowCount = 0;
    PanoramaExport(tiles, colCount, rowCount, path).Run([](int) {});
    Bitmap picture;
    BmpReader().Load(path, picture);
    std::filesystem::remove(path);
    return picture;
}

// map scaled to size by the box filter, written out: each pixel of the result covers
// map.Width() / width x map.Height() / height of the map's pixels, and is the mean of what it
// covers, each map pixel weighted by the area it shares with it, rounded to the nearest.
Bitmap BoxFiltered(const Bitmap& map, OverviewSize size) {
    const int64_t mapW = map.Width(), mapH = map.Height(), w = size.width, h = size.height;
    // A map pixel p spans [p * w, (p + 1) * w) and a result pixel q spans [q * mapW, ...).
    const auto overlap = [](int64_t p, int64_t small, int64_t q, int64_t large) {
        return std::max<int64_t>(
            0, std::min((p + 1) * small, (q + 1) * large) - std::max(p * small, q * large));
    };
    Bitmap result(size.width, size.height);
    const uint64_t area = static_cast<uint64_t>(mapW * mapH);
    for (int64_t q = 0; q < h; ++q) {
        for (int64_t r = 0; r < w; ++r) {
            uint64_t sums[3] = {};
            for (int64_t y = q * mapH / h; y < std::min(mapH, (q + 1) * mapH / h + 1); ++y) {
                const int64_t oy = overlap(y, h, q, mapH);
                for (int64_t x = r * mapW / w; x < std::min(mapW, (r + 1) * mapW / w + 1); ++x) {
                    const uint64_t weight = static_cast<uint64_t>(oy * overlap(x, w, r, mapW));
                    const uint32_t pixel = map.Pixel(static_cast<int>(x), static_cast<int>(y));
                    for (int c = 0; c < 3; ++c) sums[c] += (pixel >> (16 - 8 * c) & 0xFF) * weight;
                }
            }
            uint32_t pixel = 0;
            for (const uint64_t sum : sums) pixel = pixel << 8 | (sum + area / 2) / area;
            result.Row(static_cast<int>(q))[r] = pixel;
        }
    }
    return result;
}

// A whole build, its bands put together in one picture.
struct Built {
    OverviewSize size;
    Bitmap picture;  // kUnbuilt where no band reached
    std::vector<Point> unread;
    int64_t drawn = 0;
    int64_t unreadCount = 0;
    std::vector<int> percents;
    std::string error;  // what the build ended with, if it failed
    std::string gap;    // where the bands were not one below the other
};

Built Build(const TileList& files, int32_t colCount, int limit,
            const std::function<bool(int band)>& cancelBefore = {}) {
    const NumberedTiles tiles(files);
    OverviewBuild build(tiles, colCount, limit);
    Built built;
    built.size = build.Size();
    built.picture.Reset(built.size.width, built.size.height, kUnbuilt);
    std::atomic<bool> cancelled = false;
    OverviewBand band;
    int next = 0;
    try {
        for (int count = 0;; ++count) {
            if (cancelBefore && cancelBefore(count)) cancelled = true;
            if (!build.Next(band, cancelled)) break;
            if (band.top != next ||
                (band.pixels.Height() > 0 && band.pixels.Width() != built.size.width))
                built.gap = "band " + std::to_string(count) + " at " + std::to_string(band.top);
            for (int y = 0; y < band.pixels.Height(); ++y)
                std::copy_n(band.pixels.Row(y), built.size.width, built.picture.Row(band.top + y));
            next = band.top + band.pixels.Height();
            built.unread.insert(built.unread.end(), band.unread.begin(), band.unread.end());
            built.drawn = band.tilesDrawn;
            built.unreadCount = band.tilesUnread;
            built.percents.push_back(band.percent);
        }
    } catch (const Error& error) {
        built.error = error.what();
    }
    return built;
}

// Tile n of a map cut from the real picture, cell (r, c) cut at (c * 64, r * 32), so that the
// map reads as the picture; named t1 and the number padded to four digits.
struct RealMap {
    const test::TempDir& dir;
    int32_t colCount;

    std::string Tile(int n, int width = 64, int height = 32) const {
        char name[32];
        std::snprintf(name, sizeof name, "t1%04d.bmp", n);
        const int row = (n - 1) / colCount, col = (n - 1) % colCount;
        test::WriteTile(dir.Dir() + name, test::RealPiece(col * 64, row * 32, width, height));
        return dir.Dir() + name;
    }

    // Tiles first to last but those in skip.
    TileList Tiles(int first, int last, const std::vector<int>& skip = {}) const {
        TileList files;
        for (int n = first; n <= last; ++n)
            if (std::find(skip.begin(), skip.end(), n) == skip.end()) files.push_back(Tile(n));
        return files;
    }
};

TEST(Overview, FitsTheMapIntoItsLimitKeepingItsProportions) {
    const struct {
        int64_t width, height;
        int limit;
        OverviewSize size;
    } cases[] = {
        {640, 480, 1024, {640, 480}},  // small enough: as large as the map
        {1024, 1024, 1024, {1024, 1024}},
        {2048, 1024, 1024, {1024, 512}},
        {1024, 2048, 1024, {512, 1024}},
        {1280, 960, 1024, {1024, 768}},
        {12800, 8000, 1024, {1024, 640}},
        {3000, 1001, 1000, {1000, 334}},           // 333.67 rounds up
        {3000, 1000, 1000, {1000, 333}},           // 333.33 rounds down
        {int64_t{1} << 37, 320, 1024, {1024, 1}},  // a line: at least one pixel high
        {64, int64_t{1} << 36, 1024, {1, 1024}},
        {0, 320, 1024, {0, 0}},  // no cells
        {-64, 320, 1024, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitOverview(c.width, c.height, c.limit), c.size) << c.width << " x " << c.height;
}

// The frame and the click: the surface's centre shows the pixel it was centred on, and the area
// shown starts where the view places the picture's corner.
TEST(Overview, TheViewsAreaAndCentringMeet) {
    EXPECT_EQ(ShownArea({0, 0}, 700, 480), (MapArea{-64, -32, 700, 480}));
    EXPECT_EQ(ShownArea({-192, -384}, 700, 480), (MapArea{128, 352, 700, 480}));
    const struct {
        int64_t x, y;
        int width, height;
    } points[] = {{0, 0, 700, 480}, {350, 240, 700, 480}, {5000, 12, 701, 481}, {-3, -7, 1, 1}};
    for (const auto& p : points) {
        const MapArea area = ShownArea(CentredOn(p.x, p.y, p.width, p.height), p.width, p.height);
        EXPECT_EQ(area.x + p.width / 2, p.x) << p.x;
        EXPECT_EQ(area.y + p.height / 2, p.y) << p.y;
    }
    EXPECT_EQ(CentredOn(350 - 64, 240 - 32, 700, 480).shiftX, 0);
    EXPECT_EQ(CentredOn(350 - 64, 240 - 32, 700, 480).shiftY, 0);
    // Far beyond what 32 bits hold: held at the ends.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const ViewOffsets far = CentredOn(int64_t{1} << 40, -(int64_t{1} << 40), 700, 480);
    EXPECT_EQ(far.shiftX, kMin);
    EXPECT_EQ(far.shiftY, kMax);
}

TEST(Overview, IsTheExportBoxFiltered) {
    const test::TempDir dir;
    const struct {
        const char* what;
        int32_t colCount;
        int last;
        std::vector<int> skip;
        int limit;
    } maps[] = {
        {"as large as the export", 6, 24, {}, 1024},
        {"a fraction of it", 7, 35, {}, 150},
        {"taller than wide", 2, 40, {}, 100},
        {"with gaps", 9, 60, {2, 3, 12, 13, 14, 40, 59}, 200},
        {"one long row", 40, 40, {}, 64},
    };
    for (const auto& m : maps) {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const RealMap map{dir, m.colCount};
        const TileList files = map.Tiles(1, m.last, m.skip);
        const Bitmap exported = Exported(files, m.colCount, dir);
        const Built built = Build(files, m.colCount, m.limit);
        ASSERT_EQ(built.size, FitOverview(exported.Width(), exported.Height(), m.limit)) << m.what;
        EXPECT_EQ(built.gap, "") << m.what;
        EXPECT_EQ(Difference(built.picture, BoxFiltered(exported, built.size)), "") << m.what;
        EXPECT_EQ(built.drawn, static_cast<int64_t>(files.size())) << m.what;
        EXPECT_EQ(built.unreadCount, 0) << m.what;
        EXPECT_EQ(built.error, "") << m.what;
        EXPECT_EQ(built.percents.back(), 100) << m.what;
    }
}

// Only what the export shows of each tile counts: its own cell, not what a larger tile reaches
// beyond it, nor entries a passed number holds back.
TEST(Overview, TakesOnlyWhatTheExportShows) {
    const test::TempDir dir;
    const RealMap map{dir, 5};
    const TileList files = {
        map.Tile(1),
        map.Tile(2, 200, 90),  // larger than its cell, reaching into cells 3, 7, 8
        map.Tile(6, 20, 10),   // smaller: the rest of its cell black
        map.Tile(9),
        map.Tile(9),  // a number passed: the cursor holds here for good
        map.Tile(12),
        map.Tile(15),
    };
    const Bitmap exported = Exported(files, 5, dir);
    for (const int limit : {1024, 77}) {
        const Built built = Build(files, 5, limit);
        EXPECT_EQ(Difference(built.picture, BoxFiltered(exported, built.size)), "") << limit;
        EXPECT_EQ(built.drawn, 4) << limit;
    }
}

TEST(Overview, ATileThatCannotBeReadStaysBlackAndIsCounted) {
    const test::TempDir dir;
    const RealMap map{dir, 6};
    const TileList files = map.Tiles(1, 30);
    // The export with tiles 8 and 20 black is what the overview shows when they cannot be read.
    test::WriteTile(files[7], Bitmap(64, 32));
    test::WriteTile(files[19], Bitmap(64, 32));
    const Bitmap exported = Exported(files, 6, dir);
    dir.Write(std::filesystem::path(files[7]).filename().string(), "BM not a picture");
    std::filesystem::remove(files[19]);

    for (const int limit : {1024, 100}) {
        const Built built = Build(files, 6, limit);
        EXPECT_EQ(Difference(built.picture, BoxFiltered(exported, built.size)), "") << limit;
        EXPECT_EQ(built.drawn, 28) << limit;
        EXPECT_EQ(built.unreadCount, 2) << limit;
        // Their cells' corners in the export: tile 8 at (2, 2), tile 20 at (4, 2).
        ASSERT_EQ(built.unread.size(), 2u) << limit;
        EXPECT_EQ(built.unread[0].x, 64);
        EXPECT_EQ(built.unread[0].y, 32);
        EXPECT_EQ(built.unread[1].x, 64);
        EXPECT_EQ(built.unread[1].y, 96);
        EXPECT_EQ(built.error, "") << limit;
    }
}

// Many more tiles than the build reads ahead of its sums, on two threads, some of them unreadable
// and some smaller than their cells: the cells still add up in walk order, the unreadable ones
// counted in that order; a build cancelled among them ends at once.
TEST(Overview, ManyTilesReadAheadAddUpInWalkOrder) {
    const test::TempDir dir;
    const RealMap map{dir, 20};
    TileList files;
    for (int n = 1; n <= 400; ++n) files.push_back(n % 13 == 0 ? map.Tile(n, 20, 10) : map.Tile(n));
    std::vector<int> broken;
    for (int n = 9; n <= 400; n += 9) {
        test::WriteTile(files[static_cast<size_t>(n - 1)], Bitmap(64, 32));
        broken.push_back(n);
    }
    const Bitmap exported = Exported(files, 20, dir);
    for (const int n : broken)
        dir.Write(std::filesystem::path(files[static_cast<size_t>(n - 1)]).filename().string(),
                  "BM not a picture");

    for (const int limit : {1024, 90}) {
        const Built built = Build(files, 20, limit);
        EXPECT_EQ(Difference(built.picture, BoxFiltered(exported, built.size)), "") << limit;
        EXPECT_EQ(built.gap, "") << limit;
        EXPECT_EQ(built.drawn, static_cast<int64_t>(400 - broken.size())) << limit;
        EXPECT_EQ(built.unreadCount, static_cast<int64_t>(broken.size())) << limit;
        ASSERT_EQ(built.unread.size(), broken.size()) << limit;
        for (size_t i = 0; i < broken.size(); ++i) {
            EXPECT_EQ(built.unread[i].x, (broken[i] - 1) % 20 * 64) << broken[i];
            EXPECT_EQ(built.unread[i].y, (broken[i] - 1) / 20 * 32) << broken[i];
        }
        EXPECT_EQ(built.percents.back(), 100) << limit;
        EXPECT_EQ(built.error, "") << limit;
    }
    const Built cancelled = Build(files, 20, 1024, [](int band) { return band == 5; });
    EXPECT_EQ(cancelled.percents.size(), 5u);
    EXPECT_EQ(cancelled.picture.Pixel(0, 5 * 32), kUnbuilt);
}

// A name whose number does not convert ends the walk where the cursor reaches it: the build gives
// the rows drawn so far and then ends with the walk's error.
TEST(Overview, AWalkThatFailsGivesWhatItDrewThenItsError) {
    const test::TempDir dir;
    const RealMap map{dir, 4};
    TileList files = map.Tiles(1, 16);
    const TileList before(files.begin(), files.begin() + 10);  // up to tile 10, in row 3
    files.insert(files.begin() + 10, dir.Write("t1_x.bmp"));
    files.push_back(map.Tile(40));  // the last entry sets the height: 10 rows and 10 more
    const Built built = Build(files, 4, 1024);
    EXPECT_EQ(built.error, "'_x' is not a valid integer value");
    EXPECT_EQ(built.drawn, 10);
    // The rows above row 3 of cells are as the export of the tiles before shows them; nothing
    // below the row of cells the walk reached was given.
    TileList shorter = before;
    shorter.push_back(map.Tile(40));
    const Bitmap full = BoxFiltered(Exported(shorter, 4, dir), built.size);
    for (int y = 0; y < built.size.height; ++y) {
        for (int x = 0; x < built.size.width; ++x) {
            if (y < 2 * 32) {
                ASSERT_EQ(built.picture.Pixel(x, y), full.Pixel(x, y)) << x << ", " << y;
            } else if (y >= 3 * 32) {
                ASSERT_EQ(built.picture.Pixel(x, y), kUnbuilt) << x << ", " << y;
            }
        }
    }
    // The cells of row 3 up to tile 10 are drawn.
    EXPECT_EQ(built.picture.Pixel(64 + 5, 2 * 32 + 5), full.Pixel(64 + 5, 2 * 32 + 5));
}

TEST(Overview, AMapWithoutCellsOrWidthHasNoOverview) {
    const test::TempDir dir;
    const RealMap map{dir, 4};
    const TileList files = map.Tiles(1, 8);
    EXPECT_EQ(Build(files, -3, 1024).size, OverviewSize{});
    EXPECT_TRUE(Build(files, -3, 1024).percents.empty());
    const NumberedTiles tiles(files);
    EXPECT_THROW(OverviewBuild(tiles, 0, 1024), EDivByZero);
    const NumberedTiles badLast(TileList{files[0], dir.Write("t1_y.bmp")});
    EXPECT_THROW(OverviewBuild(badLast, 4, 1024), EConvertError);
}

// A crafted last number puts the map's end two billion cells away: the build costs its entries,
// and its picture is a line of pixels that the first tiles' cells fall into.
TEST(Overview, AMapTwoBillionCellsLongIsBuiltFromItsEntries) {
    const test::TempDir dir;
    const RealMap map{dir, 1000};
    TileList files = map.Tiles(1, 30);
    files.push_back(dir.Dir() + "t12147483647.bmp");
    test::WriteTile(files.back(), Bitmap(64, 32, 0xFFFFFF));
    const Built built = Build(files, 1000, 1024);
    EXPECT_EQ(built.size, (OverviewSize{1, 1024}));
    EXPECT_EQ(built.gap, "");
    EXPECT_EQ(built.drawn, 31);
    EXPECT_EQ(built.picture.Pixel(0, 1023), 0u);  // the last tile lies far below: a speck
}

TEST(Overview, StopsAtOnceWhenCancelled) {
    const test::TempDir dir;
    const RealMap map{dir, 8};
    const TileList files = map.Tiles(1, 80);
    // Cancelled before the first step: nothing is read.
    Built built = Build(files, 8, 1024, [](int) { return true; });
    EXPECT_TRUE(built.percents.empty());
    EXPECT_EQ(built.picture.Pixel(0, 0), kUnbuilt);
    // Cancelled after two bands: the third never comes.
    built = Build(files, 8, 1024, [](int band) { return band == 2; });
    EXPECT_EQ(built.percents.size(), 2u);
    EXPECT_EQ(built.picture.Pixel(0, 2 * 32), kUnbuilt);
    EXPECT_EQ(built.error, "");
}

}  // namespace
}  // namespace tv
