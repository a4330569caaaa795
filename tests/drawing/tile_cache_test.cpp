// The view drawn with its cache of decoded tiles against the walk cell by cell over the files as
// they are at that moment: after moves, after each way of changing a tile on disk, with tiles
// reached through symbolic links (which stat vouches for) and with a cache smaller than the view.
#include "drawing/tile_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/view.h"
#include "platform/errors.h"
#include "support/bytes_read.h"
#include "support/literal_walk.h"
#include "support/picture_compare.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGrey = 0x808080;
constexpr int kWidth = 520;
constexpr int kHeight = 300;
constexpr int32_t kColumns = 6;
constexpr int kTiles = 30;

// Tile n's picture, cut from the real picture; version 1 and on are what it is rewritten to. Tile
// 6, in the last column, is larger than its cell and reaches beyond the grid's right edge; tile
// 14 is smaller than its cell.
Bitmap Picture(int n, int version = 0) {
    const int width = n == 6 ? 100 : n == 14 ? 20 : 64;
    const int height = n == 6 ? 50 : n == 14 ? 12 : 32;
    return test::RealPiece(n * 64 + version * 17, n * 8 + version * 90, width, height);
}

std::string Name(int n) {
    return "t1" + std::to_string(n) + ".bmp";
}

// A map of real pictures in tiles/, listed by the paths the view reads: the tiles' own, or
// symbolic links to them in links/.
class Map {
  public:
    explicit Map(bool throughLinks) {
        fs::create_directories(Tiles());
        if (throughLinks) fs::create_directories(dir_.Path() / "links");
        for (int n = 1; n <= kTiles; ++n) {
            test::WriteTile(Tile(n), Picture(n));
            const fs::path listed =
                throughLinks ? dir_.Path() / "links" / Name(n) : fs::path(Tile(n));
            if (throughLinks) fs::create_symlink(Tile(n), listed);
            files_.push_back(listed.string());
        }
    }

    fs::path Tiles() const { return dir_.Path() / "tiles"; }
    std::string Tile(int n) const { return (Tiles() / Name(n)).string(); }
    const TileList& Files() const { return files_; }
    const test::TempDir& Dir() const { return dir_; }

  private:
    test::TempDir dir_;
    TileList files_;
};

// What a walk leaves on a surface and the error it ends with, if any.
struct Walked {
    Bitmap surface;
    std::optional<std::string> error;
};

Walked CachedWalk(Bitmap surface, const TileList& files, const ViewOffsets& at, TileCache& cache) {
    Canvas canvas(surface);
    try {
        WalkView(NumberedTiles(files), kColumns, HeightRule(files, kColumns), at, kWidth, kHeight,
                 canvas, cache);
    } catch (const Error& error) {
        return {std::move(surface), error.what()};
    }
    return {std::move(surface), std::nullopt};
}

Walked LiteralWalk(Bitmap surface, const TileList& files, const ViewOffsets& at) {
    Canvas canvas(surface);
    int32_t rowCount = 0;
    try {
        test::LiteralWalk(files, kColumns, rowCount, {true, at.shiftX, at.shiftY, kWidth, kHeight},
                          canvas);
    } catch (const Error& error) {
        return {std::move(surface), error.what()};
    }
    return {std::move(surface), std::nullopt};
}

// Each walk with the cache is held against the literal walk over what the last one showed (or
// the surface erased first), the files as they are now.
class CachedView : public testing::TestWithParam<bool> {};

TEST_P(CachedView, ShowsTheFilesAsTheyAreAfterEveryChange) {
    Map map(GetParam());
    TileCache cache;
    const std::function<void()> nothing = [] {};
    const struct {
        const char* what;
        std::function<void()> change;
        ViewOffsets at;
        bool erase;
    } steps[] = {
        {"the first walk", nothing, {0, 0}, false},
        {"a refresh", nothing, {0, 0}, false},
        {"an arrow key", nothing, {-192, 0}, false},
        {"a step of a drag", nothing, {-187, -3}, true},
        {"a notch of the wheel", nothing, {-187, -195}, false},
        {"back at the centre", nothing, {0, 0}, false},
        {"tile 8 rewritten in place, its size and times kept",
         [&] { test::RewriteTileKeepingTimes(map.Tile(8), Picture(8, 1)); },
         {0, 0},
         false},
        {"tile 9 replaced by a file renamed over it, of its size and times",
         [&] { test::ReplaceTileKeepingTimes(map.Tile(9), Picture(9, 1)); },
         {0, 0},
         false},
        {"tile 6, larger than its cell, rewritten",
         [&] { test::RewriteTileKeepingTimes(map.Tile(6), Picture(6, 1)); },
         {-5, -7},
         true},
        {"tile 14, smaller than its cell, rewritten",
         [&] { test::RewriteTileKeepingTimes(map.Tile(14), Picture(14, 1)); },
         {-5, -7},
         false},
        {"tile 10 deleted", [&] { fs::remove(map.Tile(10)); }, {0, 0}, false},
        {"a step of a drag onto it", nothing, {-3, 0}, true},
        {"tile 10 back, another picture",
         [&] { test::WriteTile(map.Tile(10), Picture(10, 2)); },
         {0, 0},
         false},
        {"tile 11 written through a second name",
         [&] {
             const std::string other = map.Dir().Dir() + "other.bmp";
             fs::create_hard_link(map.Tile(11), other);
             test::RewriteTileKeepingTimes(other, Picture(11, 1));
         },
         {0, 0},
         false},
        {"the tiles' folder moved aside, another put in its place",
         [&] {
             fs::rename(map.Tiles(), map.Tiles().string() + ".old");
             fs::create_directory(map.Tiles());
             for (int n = 1; n <= kTiles; ++n) test::WriteTile(map.Tile(n), Picture(n, 3));
         },
         {0, 0},
         true},
        {"a refresh", nothing, {0, 0}, false},
    };
    Walked shown{Bitmap(kWidth, kHeight, kGrey), {}};
    Bitmap expected = shown.surface;
    for (const auto& step : steps) {
        step.change();
        if (step.erase) shown.surface = expected = Bitmap(kWidth, kHeight, kGrey);
        shown = CachedWalk(std::move(shown.surface), map.Files(), step.at, cache);
        const Walked literal = LiteralWalk(expected, map.Files(), step.at);
        ASSERT_EQ(test::Difference(shown.surface, literal.surface), "") << step.what;
        ASSERT_EQ(shown.error, literal.error) << step.what;
        expected = literal.surface;
    }
    // The walks showed the map: tile 1 at the top left, in its third version.
    EXPECT_EQ(shown.surface.Pixel(64, 32), Picture(1, 3).Pixel(0, 0));
}

INSTANTIATE_TEST_SUITE_P(TilesAndLinks, CachedView, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThroughLinks" : "Files";
                         });

// A refresh of an unchanged map reads nothing but the tile whose picture shows beyond the grid's
// edge, which only its cell's part is kept of; a cache too small for what the view shows reads
// the tiles again, and still shows each as it is.
TEST(CachedView, ReadsNothingAgainWhileItHoldsTheTilesShown) {
    const struct {
        const char* what;
        size_t bound;
        bool readsAgain;
    } cases[] = {
        {"the usual bound", kTileCacheBytes, false},
        {"room for three tiles", 3 * (64 * 32 * 4 + 1024), true},
        {"room for none", 0, true},
    };
    const Map map(false);
    for (const auto& c : cases) {
        TileCache cache(c.bound);
        uint64_t read = 0;
        for (const ViewOffsets at : {ViewOffsets{-70, -40}, ViewOffsets{0, 0}, ViewOffsets{0, 0}}) {
            const uint64_t before = test::BytesRead();
            const Walked shown = CachedWalk(Bitmap(kWidth, kHeight, kGrey), map.Files(), at, cache);
            read = test::BytesRead() - before;
            const Walked literal = LiteralWalk(Bitmap(kWidth, kHeight, kGrey), map.Files(), at);
            ASSERT_EQ(test::Difference(shown.surface, literal.surface), "") << c.what;
            ASSERT_FALSE(shown.error) << c.what;
        }
        // The last walk repeated the one before: all 30 tiles on the surface, 28 of them in files
        // of 6198 bytes.
        const uint64_t larger = fs::file_size(map.Tile(6));
        if (c.readsAgain)
            EXPECT_GE(read, 28u * 6198) << c.what;
        else
            EXPECT_LT(read, larger + 1024) << c.what;
    }
}

}  // namespace
}  // namespace tv
