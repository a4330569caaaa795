// The width a map's pictures suggest, from its tile files: the tiles it places as the walk does,
// the maps whose numbers give the width rightly and the one whose numbers do not, tiles that
// cannot be read, and cancellation.
#include "drawing/width_suggestion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "catalogue/tile_list.h"
#include "drawing/grid_walk.h"
#include "platform/bitmap.h"
#include "support/backgrounds.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

const auto kNever = [] { return false; };

NumberedTiles Numbered(const std::vector<std::string>& numbers) {
    TileList files;
    for (const auto& n : numbers) files.push_back("/map/t1" + n + ".bmp");
    return NumberedTiles(files);
}

std::vector<std::pair<size_t, int32_t>> Placed(const NumberedTiles& tiles) {
    std::vector<std::pair<size_t, int32_t>> placed;
    for (const PlacedEntry& entry : PlacedEntries(tiles))
        placed.emplace_back(entry.index, entry.cell);
    return placed;
}

TEST(PlacedEntries, AreTheEntriesTheWalkDraws) {
    using Placements = std::vector<std::pair<size_t, int32_t>>;
    const struct {
        std::vector<std::string> numbers;
        Placements placed;
    } cases[] = {
        {{"1", "2", "3", "5"}, {{0, 1}, {1, 2}, {2, 3}, {3, 5}}},  // tile 1 in cell 1
        {{"4", "2", "5", "3", "9"}, {{0, 4}}},     // a lower number holds the cursor
        {{"1", "2", "2", "7"}, {{0, 1}, {1, 2}}},  // and so does a repeated one
        {{"1", "0", "3"}, {{0, 1}}},               // no cell 0
        {{"1", "-3", "3"}, {{0, 1}}},
        {{"5"}, {{0, 5}}},
        {{}, {}},
        {{"1", "3", "_x", "8"},
         {{0, 1}, {1, 3}}},  // a number that does not convert ends every walk
        {{"1", "2", "2147483647"}, {{0, 1}, {1, 2}, {2, 2147483647}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Placed(Numbered(c.numbers)), c.placed);
}

// Whatever the width, the walk draws the same entries in the same cells.
TEST(PlacedEntries, AreWhatAWalkOfAnyWidthDraws) {
    std::mt19937 random(17);
    for (int list = 0; list < 200; ++list) {
        std::vector<std::string> numbers;
        int number = 0;
        const int count = 2 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            // Mostly rising, with holes, now and then a step back that holds the cursor.
            number += random() % 8 == 0 ? -static_cast<int>(random() % 5) : 1 + random() % 4;
            numbers.push_back(std::to_string(number));
        }
        numbers.push_back(std::to_string(number + 1));  // the last entry, ordered, the highest
        const NumberedTiles tiles = Numbered(numbers);
        for (const int32_t colCount : {1, 2, 7, 40}) {
            GridWalk walk(tiles, colCount, HeightRule(tiles.Files(), colCount));
            std::vector<std::pair<size_t, int32_t>> drawn;
            WalkStep step;
            while (walk.Next(step))
                if (step.entry != 0)
                    drawn.emplace_back(step.entry - 1, static_cast<int32_t>(step.lastCell));
            EXPECT_EQ(Placed(tiles), drawn) << "list " << list << " at width " << colCount;
        }
    }
}

// Writes the tiles of a map colCount cells wide cut from a real background (t10001.bmp ...), and
// returns the map as the window opens it.
NumberedTiles WriteRealMap(const std::string& dir, const char* background, int32_t colCount,
                           int32_t count, const std::set<int32_t>& holes = {}) {
    test::WriteRealMap(dir, background, colCount, count, holes);
    TileScan scan = ScanTiles(DialogText(dir + "t10001.bmp"));
    OrderTiles(scan.files, [](int) {});
    return NumberedTiles(std::move(scan.files));
}

// The map of the issue: complete, t10001.bmp to t11200.bmp, 40 cells wide. The numbers make it
// 10 wide (tiles 1 and 11 end in the same digit); its pictures make it 40.
TEST(SuggestColCount, FindsTheWidthTheNumbersGetWrong) {
    const test::TempDir dir;
    const NumberedTiles tiles = WriteRealMap(dir.Dir(), "licorice-l", 40, 1200);
    const int32_t inferred = InferColCount(tiles.Files());
    ASSERT_EQ(inferred, 10);
    EXPECT_EQ(SuggestColCount(tiles, inferred, kNever), 40);
}

// Where the numbers give the width rightly (a complete map ten wide; wider ones whose first row
// lacks the tiles ending in 1, as modules often have them), the pictures agree.
TEST(SuggestColCount, AgreesWithTheNumbersWhereTheyAreRight) {
    const struct {
        const char* background;
        int32_t colCount;
        int32_t count;
        std::set<int32_t> holes;
    } cases[] = {
        {"wood-l", 10, 400, {}},
        {"adwaita-d", 20, 600, {11}},
        {"truchet-l", 30, 900, {11, 21}},
        {"pixels-l", 40, 1200, {11, 21, 31, 555, 556, 700}},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const NumberedTiles tiles =
            WriteRealMap(dir.Dir(), c.background, c.colCount, c.count, c.holes);
        const int32_t inferred = InferColCount(tiles.Files());
        ASSERT_EQ(inferred, c.colCount) << c.background;
        EXPECT_EQ(SuggestColCount(tiles, inferred, kNever), c.colCount) << c.background;
        EXPECT_EQ(SuggestColCount(tiles, 0, kNever), c.colCount) << c.background;
    }
}

TEST(SuggestColCount, LeavesOutTilesThatCannotBeRead) {
    const test::TempDir dir;
    NumberedTiles tiles = WriteRealMap(dir.Dir(), "grid-l", 24, 720);
    dir.Write("t10100.bmp", "BMx");                     // broken
    std::filesystem::remove(dir.Dir() + "t10200.bmp");  // gone since the scan
    std::filesystem::remove(dir.Dir() + "t10300.bmp");
    std::filesystem::create_directory(dir.Dir() + "t10300.bmp");  // a folder by a tile's name
    EXPECT_EQ(SuggestColCount(tiles, 0, kNever), 24);
}

TEST(SuggestColCount, GivesNothingOnceCancelledAndReadsNoMore) {
    const test::TempDir dir;
    const NumberedTiles tiles = WriteRealMap(dir.Dir(), "wood-d", 8, 200);
    int asked = 0;
    EXPECT_FALSE(SuggestColCount(tiles, 0, [&asked] { return ++asked > 10; }));
    EXPECT_EQ(asked, 11);
}

}  // namespace
}  // namespace tv
