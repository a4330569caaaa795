// The pyramid: its levels' sizes and what memory keeps of them, its arithmetic, and its build
// against the export box-filtered here level by level, on maps cut from real pictures; tiles that
// cannot be read, many tiles read ahead on two threads, a walk that fails, cancelling, and maps
// whose shape a hostile list decides.
#include "drawing/pyramid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/level_sums.h"
#include "drawing/pyramid_build.h"
#include "drawing/pyramid_support.h"
#include "support/backgrounds.h"
#include "support/picture_compare.h"

namespace tv {
namespace {

using test::AsBitmap;
using test::BlockMeans;
using test::Build;
using test::Built;
using test::Difference;
using test::Exported;
using test::RealMap;

constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int64_t kMiB = int64_t{1} << 20;

// Every kept level of built against the export box-filtered, and finished; "" when they agree.
std::string LevelsAgainst(const Built& built, const Bitmap& exported) {
    const Pyramid& pyramid = *built.pyramid;
    for (int level = pyramid.FirstLevel(); level <= pyramid.DeepestLevel(); ++level) {
        const std::string difference =
            Difference(AsBitmap(pyramid.Level(level)), BlockMeans(exported, level));
        if (!difference.empty()) return "level " + std::to_string(level) + ": " + difference;
        if (pyramid.BuiltRows(level) != pyramid.Level(level).Height())
            return "level " + std::to_string(level) + " not finished";
    }
    return "";
}

TEST(Pyramid, ALevelHalvesThePictureRoundingUp) {
    const struct {
        int64_t width, height;
        int level;
        LevelSize size;
    } cases[] = {
        {640, 352, 1, {320, 176}},
        {640, 352, 6, {10, 6}},  // 5.5 rows: the last reaches beyond the picture
        {448, 640, 7, {4, 5}},
        {64, 3200320, 12, {1, 782}},  // one cell wide: still a pixel wide
        {int64_t{64} << 31, 320, 27, {1024, 1}},
        {640, 352, 0, {640, 352}},
        {0, 352, 1, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelSizeOf(c.width, c.height, c.level), c.size)
            << c.width << " x " << c.height << " level " << c.level;
}

// Down to the first level that fits the overview's size either way; all of them while the whole
// picture takes 4 GiB at most, else the coarsest that fit in 1.7 GiB; never more than 0.4 times
// the picture and 64 MiB.
TEST(Pyramid, GoesDownToTheOverviewsSizeWithinItsMemory) {
    const struct {
        const char* what;
        int64_t width, height;
        PyramidLevels levels;
    } cases[] = {
        {"fits the overview already", 640, 352, {1, 1}},
        {"one level to go", 1280, 1024, {1, 1}},
        {"the benchmarks' map", 6400, 32320, {1, 5}},
        {"one cell wide, 100,000 tall", 64, 3200320, {1, 12}},
        {"16 million columns, one row", int64_t{64} << 24, 352, {6, 20}},
        {"two billion cells, 1000 wide", 64000, (int64_t{2147483} + 10) * 32, {7, 17}},
        {"the widest grid", int64_t{64} * INT_MAX, 352, {10, 27}},
        {"one cell wide, a billion tall", 64, (int64_t{1000000000} + 10) * 32, {8, 25}},
        {"empty", 0, 352, {0, 0}},
    };
    for (const auto& c : cases) {
        const PyramidLevels levels = PlanLevels(c.width, c.height);
        EXPECT_EQ(levels, c.levels) << c.what << ": " << levels.first << " to " << levels.deepest;
        if (levels.first == 0) continue;
        const LevelSize deepest = LevelSizeOf(c.width, c.height, levels.deepest);
        EXPECT_TRUE(deepest.width <= kOverviewLimit && deepest.height <= kOverviewLimit) << c.what;
        EXPECT_GE(deepest.width, 1) << c.what;
        int64_t bytes = 0;
        for (int level = levels.first; level <= levels.deepest; ++level)
            bytes += LevelBytes(c.width, c.height, level);
        const int64_t whole = LevelBytes(c.width, c.height, 0);
        EXPECT_LE(bytes, whole / 10 * 4 + 64 * kMiB) << c.what;
        if (whole > 4 * kGiB) {
            EXPECT_LE(bytes, 17 * kGiB / 10) << c.what;
        }
    }
}

TEST(Pyramid, AMeanIsRoundedHalfUp) {
    const struct {
        ChannelSums sums;
        int level;
        uint32_t pixel;
    } cases[] = {
        {{1020, 0, 68}, 1, 0xFF0011},  // four pixels of 255 and of 17
        {{1, 2, 6}, 1, 0x000102},      // 0.25 down, 0.5 up, 1.5 up
        {{5, 9, 10}, 1, 0x010203},     // 1.25, 2.25, 2.5 up
        {{7, 8, 24}, 2, 0x000102},     // 0.4375, 0.5, 1.5 at 16 pixels a block
        {{uint64_t{255} << 54, (uint64_t{1} << 53) - 1, uint64_t{1} << 53}, 27, 0xFF0001},
    };
    for (const auto& c : cases) EXPECT_EQ(BlockMean(c.sums, c.level), c.pixel) << c.level;
}

TEST(Pyramid, MergesSparseRowsByColumn) {
    const auto row = [](const std::vector<std::pair<int64_t, uint64_t>>& blocks) {
        SparseRow sparse;
        for (const auto& [column, red] : blocks) sparse.push_back({column, {red, 0, 0}});
        return sparse;
    };
    const struct {
        SparseRow into, from;
        int shift;
        SparseRow merged;
    } cases[] = {
        {row({}), row({{3, 1}, {9, 2}}), 0, row({{3, 1}, {9, 2}})},
        {row({{2, 5}, {9, 1}}), row({{0, 1}, {2, 2}, {12, 4}}), 0,
         row({{0, 1}, {2, 7}, {9, 1}, {12, 4}})},
        // A row of the level above: its columns 4 and 5 make this level's 2.
        {row({{2, 1}, {7, 1}}), row({{0, 1}, {4, 2}, {5, 3}, {40, 8}}), 1,
         row({{0, 1}, {2, 6}, {7, 1}, {20, 8}})},
        {row({{int64_t{1} << 40, 1}}), row({}), 1, row({{int64_t{1} << 40, 1}})},
    };
    SparseRow scratch;
    for (const auto& c : cases) {
        SparseRow into = c.into;
        MergeInto(into, c.from, c.shift, scratch);
        ASSERT_EQ(into.size(), c.merged.size());
        for (size_t i = 0; i < into.size(); ++i) {
            EXPECT_EQ(into[i].column, c.merged[i].column) << i;
            EXPECT_EQ(into[i].sums, c.merged[i].sums) << i;
        }
    }
}

// The tiles of a map cut from one of the backgrounds, numbered 1 to count but the holes.
TileList BackgroundMap(const test::TempDir& dir, const char* background, int32_t colCount,
                       int32_t count, const std::set<int32_t>& holes) {
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    test::WriteRealMap(dir.Dir(), background, colCount, count, holes);
    TileList files;
    for (int32_t n = 1; n <= count; ++n) {
        if (holes.contains(n)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "t1%04d.bmp", n);
        files.push_back(dir.Dir() + name);
    }
    return files;
}

TEST(PyramidBuild, EveryLevelIsTheExportBoxFiltered) {
    const test::TempDir dir;
    const struct {
        const char* what;
        const char* background;
        int32_t colCount, count;
        std::set<int32_t> holes;
        PyramidLimits limits;
        PyramidLevels levels;
    } maps[] = {
        {"7 wide with gaps", "adwaita-d", 7, 70, {2, 3, 12, 13, 14, 40, 59, 66}, {4}, {1, 8}},
        {"3 wide and tall", "truchet-l", 3, 117, {}, {2}, {1, 10}},
        {"one long row", "wood-l", 37, 37, {5}, {8}, {1, 9}},
        {"5 wide, the last row part full", "licorice-l", 5, 33, {1}, {}, {1, 1}},
        {"only the coarsest levels kept", "grid-l", 9, 90, {5, 50}, {4, 100000, 20000}, {4, 8}},
    };
    for (const auto& m : maps) {
        const TileList files = BackgroundMap(dir, m.background, m.colCount, m.count, m.holes);
        const Bitmap exported = Exported(files, m.colCount, dir);
        const Built built = Build(files, m.colCount, m.limits);
        const Pyramid& pyramid = *built.pyramid;
        EXPECT_EQ((PyramidLevels{pyramid.FirstLevel(), pyramid.DeepestLevel()}), m.levels)
            << m.what;
        EXPECT_EQ(LevelsAgainst(built, exported), "") << m.what;
        EXPECT_EQ(built.gap, "") << m.what;
        EXPECT_EQ(built.builtRows.back(), exported.Height()) << m.what;
        EXPECT_EQ(built.drawn, static_cast<int64_t>(files.size())) << m.what;
        EXPECT_EQ(built.unreadCount, 0) << m.what;
        EXPECT_EQ(built.percents.back(), 100) << m.what;
        EXPECT_EQ(built.error, "") << m.what;
    }
}

// Only what the export shows of each tile counts: its own cell, black where a smaller tile leaves
// it, not what a larger one reaches beyond it, nor entries that a passed number holds back; a
// tile whose header claims a huge picture is read for its cell alone.
TEST(PyramidBuild, TakesOnlyWhatTheExportShowsOfEachTile) {
    const test::TempDir dir;
    const RealMap map{dir, 5};
    // Pictures of 64 million pixels, of which only the first rows in the file are there.
    const std::string claiming = map.Path(13);
    test::WriteClaimingTile(claiming, 8000, -8000, 7, 0x123456);
    const std::string bottomUp = map.Path(14);
    test::WriteClaimingTile(bottomUp, 8000, 8000, 7, 0x654321);
    const TileList files = {
        map.Tile(1),
        map.Tile(2, 200, 90),  // larger than its cell, reaching into cells 3,
                               // 7, 8
        map.Tile(6, 20, 10),   // smaller: the rest of its cell black
        map.Tile(7, 37, 19),
        map.Tile(9, 65, 33),
        map.Tile(10, 63, 31),
        claiming,
        bottomUp,
        map.Tile(18),
        map.Tile(18),  // a number passed: the cursor holds here for good
        map.Tile(19),
    };
    const Bitmap exported = Exported(files, 5, dir);
    for (const int fit : {1024, 3}) {
        const Built built = Build(files, 5, {fit});
        EXPECT_EQ(LevelsAgainst(built, exported), "") << fit;
        EXPECT_EQ(built.drawn, 9) << fit;
    }
}

TEST(PyramidBuild, ATileThatCannotBeReadStaysBlackAndIsCounted) {
    const test::TempDir dir;
    const RealMap map{dir, 6};
    const TileList files = map.Tiles(1, 60);
    // The export with tiles 8, 20 and 45 black is what the pyramid shows when they cannot be read.
    for (const int n : {8, 20, 45}) test::WriteTile(files[n - 1], Bitmap(64, 32));
    const Bitmap exported = Exported(files, 6, dir);
    dir.Write(std::filesystem::path(files[7]).filename().string(), "BM not a picture");
    std::filesystem::remove(files[19]);
    test::WriteClaimingTile(files[44], 64, 32, 0, 0);  // its pixels are not there: black

    const Built built = Build(files, 6, {4});
    EXPECT_EQ(LevelsAgainst(built, exported), "");
    EXPECT_EQ(built.drawn, 58);
    EXPECT_EQ(built.unreadCount, 2);
    // Their cells' corners in the export: tile 8 at (2, 2), tile 20 at (2, 4).
    ASSERT_EQ(built.unread.size(), 2u);
    EXPECT_EQ(built.unread[0].x, 64);
    EXPECT_EQ(built.unread[0].y, 32);
    EXPECT_EQ(built.unread[1].x, 64);
    EXPECT_EQ(built.unread[1].y, 96);
    EXPECT_EQ(built.error, "");
}

// Many more tiles than are read ahead of the build, on two threads, some of them unreadable and
// some smaller than their cells: the cells still add up in walk order, the unreadable ones
// counted in that order; a build cancelled among them ends at once.
TEST(PyramidBuild, ManyTilesReadAheadAddUpInWalkOrder) {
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

    for (const int fit : {1024, 8}) {
        const Built built = Build(files, 20, {fit});
        EXPECT_EQ(LevelsAgainst(built, exported), "") << fit;
        EXPECT_EQ(built.gap, "") << fit;
        EXPECT_EQ(built.drawn, static_cast<int64_t>(400 - broken.size())) << fit;
        EXPECT_EQ(built.unreadCount, static_cast<int64_t>(broken.size())) << fit;
        ASSERT_EQ(built.unread.size(), broken.size()) << fit;
        for (size_t i = 0; i < broken.size(); ++i) {
            EXPECT_EQ(built.unread[i].x, (broken[i] - 1) % 20 * 64) << broken[i];
            EXPECT_EQ(built.unread[i].y, (broken[i] - 1) / 20 * 32) << broken[i];
        }
        EXPECT_EQ(built.percents.back(), 100) << fit;
        EXPECT_EQ(built.error, "") << fit;
    }
    const Built cancelled = Build(files, 20, {}, [](int step) { return step == 5; });
    EXPECT_EQ(cancelled.percents.size(), 5u);
    EXPECT_EQ(cancelled.pyramid->BuiltRows(1), 5 * 32 / 2);
}

// A name whose number does not convert ends the walk where the cursor reaches it: the build
// finishes the rows down to the end of that row of cells as they are, then ends with the error.
TEST(PyramidBuild, AWalkThatFailsFinishesWhatItDrewThenThrows) {
    const test::TempDir dir;
    const RealMap map{dir, 4};
    TileList files = map.Tiles(1, 16);
    const TileList before(files.begin(), files.begin() + 10);  // up to tile 10, in row 3
    files.insert(files.begin() + 10, dir.Write("t1_x.bmp"));
    files.push_back(map.Tile(40));  // the last entry sets the height: 10 rows and 10 more
    const Built built = Build(files, 4, {2});
    EXPECT_EQ(built.error, "'_x' is not a valid integer value");
    EXPECT_EQ(built.drawn, 10);
    EXPECT_EQ(built.builtRows.back(), 3 * 32);
    // The rows above the third row of cells are those of the export of the tiles before.
    TileList shorter = before;
    shorter.push_back(map.Tile(40));
    const Bitmap exported = Exported(shorter, 4, dir);
    const Pyramid& pyramid = *built.pyramid;
    for (int level = 1; level <= pyramid.DeepestLevel(); ++level) {
        const int side = 1 << level;
        EXPECT_EQ(pyramid.BuiltRows(level), (3 * 32 + side - 1) / side) << level;
        const Bitmap expected = BlockMeans(exported, level);
        for (int y = 0; (y + 1) * side <= 2 * 32; ++y)
            for (int x = 0; x < expected.Width(); ++x)
                ASSERT_EQ(pyramid.Level(level).Pixel(x, y), expected.Pixel(x, y))
                    << level << ": " << x << ", " << y;
    }
}

TEST(PyramidBuild, AMapWithoutCellsOrWidthHasNoLevels) {
    const test::TempDir dir;
    const RealMap map{dir, 4};
    const TileList files = map.Tiles(1, 8);
    const Built built = Build(files, -3);
    EXPECT_EQ(built.pyramid->DeepestLevel(), 0);
    EXPECT_TRUE(built.percents.empty());
    const NumberedTiles tiles(files);
    EXPECT_THROW(PyramidBuild(tiles, 0), EDivByZero);
    const NumberedTiles badLast(TileList{files[0], dir.Write("t1_y.bmp")});
    EXPECT_THROW(PyramidBuild(badLast, 4), EConvertError);
}

TEST(PyramidBuild, StopsAtOnceWhenCancelled) {
    const test::TempDir dir;
    const RealMap map{dir, 8};
    const TileList files = map.Tiles(1, 80);
    // Cancelled before the first step: nothing is read, no row built.
    Built built = Build(files, 8, {4}, [](int) { return true; });
    EXPECT_TRUE(built.percents.empty());
    for (int level = 1; level <= built.pyramid->DeepestLevel(); ++level)
        EXPECT_EQ(built.pyramid->BuiltRows(level), 0) << level;
    // Cancelled after two steps: the third never comes.
    built = Build(files, 8, {4}, [](int step) { return step == 2; });
    EXPECT_EQ(built.percents.size(), 2u);
    EXPECT_EQ(built.builtRows.back(), 2 * 32);  // each step ended as the next band began
    EXPECT_EQ(built.error, "");

    // From another thread, as a closed window cancels its worker: the worker waits for the flag
    // after its first step, and its next step ends the build.
    const NumberedTiles tiles(files);
    PyramidBuild build(tiles, 8);
    std::atomic<bool> cancelled = false;
    std::atomic<int> steps = 0;
    std::thread worker([&] {
        PyramidStep step;
        while (build.Next(step, cancelled))
            if (++steps == 1)
                while (!cancelled) std::this_thread::yield();
    });
    while (steps < 1) std::this_thread::yield();
    cancelled = true;
    worker.join();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(build.Levels()->BuiltRows(1), 16);  // the first band's rows
}

// The levels' pixels where the cells of a sparse map fall, computed from each cell's own pixels:
// levels 1 to 5 from the cell's box-filtered picture, the coarser from the cells' sums.
std::map<std::pair<int64_t, int64_t>, uint32_t> ExpectedAround(
    const std::vector<std::pair<int64_t, Bitmap>>& cells, int32_t colCount, int level) {
    std::map<std::pair<int64_t, int64_t>, uint32_t> pixels;
    std::map<std::pair<int64_t, int64_t>, ChannelSums> sums;
    for (const auto& [cell, picture] : cells) {
        const int64_t column = (cell - 1) % colCount, row = (cell - 1) / colCount;
        if (level <= kCellLevels) {
            const Bitmap means = BlockMeans(picture, level);
            for (int y = 0; y < means.Height(); ++y)
                for (int x = 0; x < means.Width(); ++x)
                    pixels[{column * means.Width() + x, row * means.Height() + y}] =
                        means.Pixel(x, y);
            continue;
        }
        ChannelSums& block = sums[{column * 64 >> level, row * 32 >> level}];
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) block += SumsOf(picture.Pixel(x, y));
    }
    for (const auto& [at, block] : sums) pixels[at] = BlockMean(block, level);
    return pixels;
}

// Maps whose shape a few crafted numbers or a width decide: billions of cells between tiles, a
// width of millions of columns or of every column 32 bits allow. The build costs the entries, and
// keeps the coarsest levels that fit in 1.7 GiB, touching only the rows its tiles reach.
TEST(PyramidBuild, AHostileShapeCostsItsEntriesAndKeepsTheCoarsestLevels) {
    const test::TempDir dir;
    const struct {
        const char* what;
        int32_t colCount;
        std::vector<int64_t> numbers;
        PyramidLevels levels;
    } maps[] = {
        {"two billion cells, 1000 wide", 1000, {1, 2, 3, 30, 999, 1001, 2147483647}, {7, 17}},
        {"two million columns", 2000000, {1, 2, 1999999, 2000005, 6000001}, {4, 17}},
        {"the widest grid", INT_MAX, {1, 2, 3, 1000000000, 2147483647}, {10, 27}},
        {"one cell wide, a billion tall", 1, {1, 2, 3, 500000000, 1000000000}, {8, 25}},
    };
    for (const auto& m : maps) {
        TileList files;
        std::vector<std::pair<int64_t, Bitmap>> cells;
        for (const int64_t n : m.numbers) {
            files.push_back(dir.Dir() + "t1" + std::to_string(n) + ".bmp");
            cells.emplace_back(n, test::RealPiece(static_cast<int>(n % 400), 7, 64, 32));
            test::WriteTile(files.back(), cells.back().second);
        }
        const Built built = Build(files, m.colCount);
        const Pyramid& pyramid = *built.pyramid;
        EXPECT_EQ(built.error, "") << m.what;
        EXPECT_EQ(built.drawn, static_cast<int64_t>(files.size())) << m.what;
        EXPECT_EQ((PyramidLevels{pyramid.FirstLevel(), pyramid.DeepestLevel()}), m.levels)
            << m.what;
        EXPECT_LE(pyramid.Bytes(), 17 * kGiB / 10) << m.what;
        for (int level = pyramid.FirstLevel(); level <= pyramid.DeepestLevel(); ++level) {
            const LevelPicture& picture = pyramid.Level(level);
            EXPECT_EQ(pyramid.BuiltRows(level), picture.Height()) << m.what << " " << level;
            for (const auto& [at, pixel] : ExpectedAround(cells, m.colCount, level))
                ASSERT_EQ(picture.Pixel(static_cast<int>(at.first), static_cast<int>(at.second)),
                          pixel)
                    << m.what << ", level " << level << ": " << at.first << ", " << at.second;
        }
    }
}

// A map one cell wide and 100,000 entries long, of a few real tiles under many names, most of the
// names missing (black cells, counted, cost no file): every level is a pixel wide at least, and
// each agrees with the tiles box-filtered.
TEST(PyramidBuild, AMapOneCellWideAndOneHundredThousandTilesLong) {
    constexpr int kTiles = 100000;
    constexpr int kKinds = 8;
    const test::TempDir dir;
    std::vector<Bitmap> kinds;
    for (int kind = 0; kind < kKinds; ++kind) {
        kinds.push_back(test::RealPiece(kind * 53, kind * 29, 64, 32));
        test::WriteTile(dir.Dir() + "kind" + std::to_string(kind) + ".bmp", kinds.back());
    }
    // Tiles 50k + 1 and 50k + 2 are there, tile n showing kind n * 5 % 8, so neighbours differ.
    const auto there = [](int64_t n) { return n % 50 == 1 || n % 50 == 2; };
    const auto kindOf = [](int64_t n) { return static_cast<size_t>(n * 5 % kKinds); };
    TileList files;
    for (int n = 1; n <= kTiles; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "t1%06d.bmp", n);
        files.push_back(dir.Dir() + name);
        if (there(n))
            std::filesystem::create_hard_link(
                dir.Dir() + "kind" + std::to_string(kindOf(n)) + ".bmp", files.back());
    }
    const Built built = Build(files, 1);
    const Pyramid& pyramid = *built.pyramid;
    ASSERT_EQ(built.error, "");
    EXPECT_EQ(built.drawn, kTiles / 25);
    EXPECT_EQ(built.unreadCount, kTiles - kTiles / 25);
    EXPECT_EQ((PyramidLevels{pyramid.FirstLevel(), pyramid.DeepestLevel()}),
              (PyramidLevels{1, 12}));
    for (int level = 1; level <= pyramid.DeepestLevel(); ++level) {
        const LevelPicture& picture = pyramid.Level(level);
        ASSERT_GE(picture.Width(), 1) << level;
        EXPECT_EQ(pyramid.BuiltRows(level), picture.Height()) << level;
        if (level <= kCellLevels) {
            const int rows = 32 >> level;
            std::vector<Bitmap> means;
            means.reserve(kinds.size());
            for (const Bitmap& kind : kinds) means.push_back(BlockMeans(kind, level));
            for (int y = 0; y < picture.Height(); ++y) {
                const int64_t cell = y / rows + 1;
                for (int x = 0; x < picture.Width(); ++x) {
                    const uint32_t expected =
                        cell <= kTiles && there(cell) ? means[kindOf(cell)].Pixel(x, y % rows) : 0;
                    ASSERT_EQ(picture.Pixel(x, y), expected) << level << ": " << x << ", " << y;
                }
            }
            continue;
        }
        std::vector<ChannelSums> kindSums(kKinds);
        for (int kind = 0; kind < kKinds; ++kind)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x)
                    kindSums[static_cast<size_t>(kind)] += SumsOf(kinds[kind].Pixel(x, y));
        const int64_t cellsPerRow = int64_t{1} << (level - kCellLevels);
        for (int y = 0; y < picture.Height(); ++y) {
            ChannelSums block;
            for (int64_t cell = y * cellsPerRow + 1; cell <= (y + 1) * cellsPerRow; ++cell)
                if (cell <= kTiles && there(cell)) block += kindSums[kindOf(cell)];
            ASSERT_EQ(picture.Pixel(0, y), BlockMean(block, level)) << level << ": " << y;
        }
    }
}

}  // namespace
}  // namespace tv
