// The width measure: the edges it reads, the costs it sums by correlation against the same sums
// pair by pair, and the width it finds on maps cut from real pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "drawing/edge_signature.h"
#include "drawing/fourier.h"
#include "drawing/width_measure.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/backgrounds.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

const auto kNever = [] { return false; };

// The tiles of a map colCount cells wide cut from picture: cell n shows the picture's part at
// ((n - 1) % colCount * 64, (n - 1) / colCount * 32) from (left, top), for the cells from first
// to last that keep is true of.
template <typename Keep>
std::vector<PlacedTile> CutMap(const Bitmap& picture, int left, int top, int32_t colCount,
                               int32_t first, int32_t last, Keep keep) {
    std::vector<PlacedTile> tiles;
    for (int32_t cell = first; cell <= last; ++cell) {
        if (!keep(cell)) continue;
        const int32_t row = (cell - 1) / colCount, col = (cell - 1) % colCount;
        tiles.push_back({cell, CellEdges(picture, left + col * 64, top + row * 32)});
    }
    return tiles;
}

std::vector<PlacedTile> CutMap(const Bitmap& picture, int32_t colCount, int32_t rows) {
    return CutMap(picture, 0, 0, colCount, 1, colCount * rows, [](int32_t) { return true; });
}

// Tiles with edges of any values, at the given cells.
std::vector<PlacedTile> RandomTiles(const std::vector<int32_t>& cells, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<PlacedTile> tiles;
    for (const int32_t cell : cells) {
        PlacedTile tile{cell, {}};
        for (EdgeValues* edge :
             {&tile.edges.top, &tile.edges.bottom, &tile.edges.left, &tile.edges.right})
            for (uint8_t& value : *edge) value = static_cast<uint8_t>(random());
        tiles.push_back(tile);
    }
    return tiles;
}

// The costs counted pair by pair, as the grid makes the pairs: the reference for the correlation.
EdgeCosts PairByPairCosts(const std::vector<PlacedTile>& tiles, int32_t maxWidth) {
    const auto size = static_cast<size_t>(maxWidth) + 1;
    EdgeCosts costs{std::vector<int64_t>(size), std::vector<int64_t>(size),
                    std::vector<int64_t>(size), std::vector<int64_t>(size)};
    const auto cost = [](const EdgeValues& a, const EdgeValues& b) {
        int64_t sum = 0;
        for (int i = 0; i < kEdgeValues; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
        return sum;
    };
    for (int32_t width = 1; width <= maxWidth; ++width) {
        for (const PlacedTile& upper : tiles) {
            for (const PlacedTile& other : tiles) {
                if (int64_t{other.cell} == int64_t{upper.cell} + width) {
                    costs.vertical[width] += cost(upper.edges.bottom, other.edges.top);
                    ++costs.verticalPairs[width];
                }
                if (int64_t{other.cell} == int64_t{upper.cell} + 1 && upper.cell % width != 0) {
                    costs.horizontal[width] += cost(upper.edges.right, other.edges.left);
                    ++costs.horizontalPairs[width];
                }
            }
        }
    }
    return costs;
}

TEST(FourierTransform, GivesTheSumsItStandsForAndUndoesThem) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-300, 300);
    for (const size_t size : {1u, 2u, 4u, 8u, 64u, 512u}) {
        std::vector<std::complex<double>> data(size);
        for (auto& x : data) x = {value(random), value(random)};
        const std::vector<std::complex<double>> original = data;
        const FourierTransform transform(size);
        transform.Forward(data);
        for (size_t k = 0; k < size; ++k) {
            std::complex<double> sum;
            for (size_t n = 0; n < size; ++n)
                sum += original[n] *
                       std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(n * k % size) /
                                           static_cast<double>(size));
            ASSERT_NEAR(std::abs(data[k] - sum), 0, 1e-9 * static_cast<double>(size))
                << "size " << size << " k " << k;
        }
        transform.Inverse(data);
        for (size_t n = 0; n < size; ++n)
            ASSERT_NEAR(std::abs(data[n] - original[n]), 0, 1e-9) << "size " << size;
    }
}

TEST(CellEdges, AveragesEachEdgeIntoSixteenSamplesWithBlackBeyondThePicture) {
    // Along the top, pixels x = 0..63 of value x in red; down the left side, y = 0..31 in green.
    Bitmap cell(64, 32, 0x000000);
    for (int x = 0; x < 64; ++x) cell.Row(0)[x] = static_cast<uint32_t>(x) << 16;
    for (int y = 1; y < 32; ++y) cell.Row(y)[0] = static_cast<uint32_t>(y) << 8;
    cell.Row(31)[63] = 0x0000FF;
    const EdgeSignature edges = CellEdges(cell);
    // Sample s of the top is the mean of x = 4s..4s+3: 4s + 1.5, rounded half up.
    for (int s = 0; s < 16; ++s) EXPECT_EQ(edges.top[s * 3], 4 * s + 2) << s;
    // Sample s of the left side is the mean of y = 2s, 2s + 1 (the corner is the top's red).
    EXPECT_EQ(edges.left[1], 1);  // (0 + 1) / 2, rounded half up
    for (int s = 1; s < 16; ++s) EXPECT_EQ(edges.left[s * 3 + 1], 2 * s + 1) << s;
    // The bottom-right pixel is a quarter of the bottom's last sample, half of the right's.
    EXPECT_EQ(edges.bottom[15 * 3 + 2], 64);
    EXPECT_EQ(edges.right[15 * 3 + 2], 128);

    // A picture smaller than its cell leaves the rest of the cell black.
    const Bitmap small(20, 10, 0xFFFFFF);
    const EdgeSignature smallEdges = CellEdges(small);
    EXPECT_EQ(smallEdges.bottom, EdgeValues{});
    EXPECT_EQ(smallEdges.right, EdgeValues{});
    EXPECT_EQ(smallEdges.top[0], 255);
    EXPECT_EQ(smallEdges.top[4 * 3], 255);   // x = 16..19
    EXPECT_EQ(smallEdges.top[5 * 3], 0);     // x = 20..23
    EXPECT_EQ(smallEdges.left[4 * 3], 255);  // y = 8, 9
    EXPECT_EQ(smallEdges.left[5 * 3], 0);
}

// The reader decodes only the four edges of each tile's cell: they must be what the whole picture
// shows there, for every kind of file and size.
TEST(EdgeReader, ReadsTheEdgesTheWholePictureShowsInTheCell) {
    const test::TempDir dir;
    std::vector<std::string> paths;
    const std::pair<int, int> sizes[] = {{64, 32}, {100, 70}, {20, 10}, {64, 1}, {1, 32}};
    for (const auto& [width, height] : sizes) {
        const std::string path =
            dir.Dir() + std::to_string(width) + "x" + std::to_string(height) + ".bmp";
        test::WriteTile(path, test::RealPiece(width * 3, height, width, height));
        paths.push_back(path);
    }
    for (const char* name : {"pal4rle.bmp", "pal8rle.bmp", "pal8topdown.bmp", "rgb16-565.bmp",
                             "rgb32bf.bmp", "pal8os2.bmp", "pal1.bmp"})
        paths.push_back(std::string(TESSAVIEW_BMPSUITE) + "g/" + name);
    EdgeReader reader;
    for (const std::string& path : paths) {
        Bitmap whole;
        BmpReader().Load(path, whole);
        const EdgeSignature expected = CellEdges(whole);
        const EdgeSignature read = reader.Read(path);
        EXPECT_EQ(read.top, expected.top) << path;
        EXPECT_EQ(read.bottom, expected.bottom) << path;
        EXPECT_EQ(read.left, expected.left) << path;
        EXPECT_EQ(read.right, expected.right) << path;
    }
}

TEST(EdgeReader, NamesTheTileItCannotRead) {
    const test::TempDir dir;
    const std::string missing = dir.Dir() + "t1005.bmp";
    const std::string broken = dir.Write("t1006.bmp", "BMx");
    EdgeReader reader;
    for (const std::string& path : {missing, broken}) {
        try {
            reader.Read(path);
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.File(), path);
        }
    }
}

// The correlation must give exactly the sums that counting pair by pair gives: same pairs, same
// costs, for every width, on layouts with holes, far-apart tiles and widths past the span.
TEST(EdgeCosts, CorrelationSumsWhatCountingPairByPairSums) {
    struct Case {
        const char* name;
        std::vector<int32_t> cells;
        int32_t maxWidth;
    };
    std::vector<int32_t> complete, holes, late, sparse;
    for (int32_t cell = 1; cell <= 60; ++cell) complete.push_back(cell);
    std::mt19937 random(11);
    for (int32_t cell = 1; cell <= 300; ++cell)
        if (random() % 3 != 0) holes.push_back(cell);
    for (int32_t cell = 997; cell <= 1100; ++cell) late.push_back(cell);
    for (int32_t cell = 5; cell <= 4000; cell += 1 + static_cast<int32_t>(random() % 90))
        sparse.push_back(cell);
    const Case cases[] = {
        {"complete", complete, 60},
        {"complete, widths past the span", complete, 200},
        {"a third missing", holes, 300},
        {"starting late, not at a row's start", late, 104},
        {"sparse", sparse, static_cast<int32_t>(sparse.size())},
        {"one tile", {7}, 5},
        {"two tiles far apart", {3, 3000}, 2},
        {"neighbours only", {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<PlacedTile> tiles = RandomTiles(c.cells, c.cells.size());
        const EdgeCosts direct = PairByPairCosts(tiles, c.maxWidth);
        const std::optional<EdgeCosts> correlated = CorrelatedEdgeCosts(tiles, c.maxWidth, kNever);
        ASSERT_TRUE(correlated) << c.name;
        ASSERT_EQ(correlated->Widths(), c.maxWidth) << c.name;
        EXPECT_EQ(correlated->vertical, direct.vertical) << c.name;
        EXPECT_EQ(correlated->verticalPairs, direct.verticalPairs) << c.name;
        EXPECT_EQ(correlated->horizontal, direct.horizontal) << c.name;
        EXPECT_EQ(correlated->horizontalPairs, direct.horizontalPairs) << c.name;
    }
}

TEST(EdgeCosts, CountPairsAsTheGridMakesThem) {
    // Cells 1 to 6: at width W, 6 - W pairs one above the other; side by side, the 5 pairs of
    // neighbours but those whose first cell ends a row, a multiple of W.
    const EdgeCosts costs = PairByPairCosts(RandomTiles({1, 2, 3, 4, 5, 6}, 1), 6);
    EXPECT_EQ(costs.verticalPairs, (std::vector<int64_t>{0, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(costs.horizontalPairs, (std::vector<int64_t>{0, 0, 3, 4, 4, 4, 5}));
}

// Maps cut from real pictures, at several widths, complete and with holes: the measure finds the
// width they were cut at.
TEST(MeasureColCount, FindsTheWidthOfMapsCutFromRealPictures) {
    struct Case {
        int32_t colCount;
        int32_t rows;
        int holesIn;    // one cell in holesIn is missing, at random; 0 for none
        int32_t first;  // the first cell's number: the map may start anywhere in its first row
    };
    const Case cases[] = {
        {5, 40, 0, 1}, {12, 30, 0, 4}, {23, 40, 0, 1}, {40, 30, 0, 1},
        {7, 40, 4, 1}, {16, 35, 3, 9}, {29, 40, 2, 1}, {40, 40, 3, 15},
    };
    for (const char* name : test::kBackgrounds) {
        const Bitmap& picture = test::Background(name);
        for (const Case& c : cases) {
            std::mt19937 random(static_cast<unsigned>(c.colCount * 100 + c.holesIn));
            const auto keep = [&](int32_t) { return c.holesIn == 0 || random() % c.holesIn != 0; };
            const std::vector<PlacedTile> tiles =
                CutMap(picture, 0, 0, c.colCount, c.first, c.colCount * c.rows, keep);
            const auto maxWidth = static_cast<int32_t>(tiles.size());
            EXPECT_EQ(MeasureColCount(tiles, maxWidth, 0, kNever), c.colCount)
                << name << " at " << c.colCount << ", one in " << c.holesIn << " missing";
            // A width inferred rightly is agreed with, one inferred wrongly is not.
            EXPECT_EQ(MeasureColCount(tiles, maxWidth, c.colCount, kNever), c.colCount) << name;
            EXPECT_EQ(MeasureColCount(tiles, maxWidth, 10, kNever), c.colCount) << name;
        }
    }
}

TEST(MeasureColCount, AWidthWithAFewPairsCannotWinByThem) {
    // A map 12 cells wide, and two more tiles far beyond it whose edges meet exactly, 361 cells
    // apart: width 361 pairs them alone, at no cost at all.
    const Bitmap& picture = test::Background("licorice-l");
    std::vector<PlacedTile> tiles = CutMap(picture, 12, 30);
    PlacedTile upper{1000, CellEdges(picture, 0, 1000)};
    PlacedTile lower{1361, CellEdges(picture, 64, 1000)};
    lower.edges.top = upper.edges.bottom;
    tiles.push_back(upper);
    tiles.push_back(lower);
    const auto maxWidth = static_cast<int32_t>(tiles.size());
    ASSERT_GE(maxWidth, 361);
    const EdgeCosts costs = PairByPairCosts(tiles, maxWidth);
    ASSERT_EQ(costs.verticalPairs[361], 1);
    ASSERT_EQ(costs.vertical[361], 0);
    EXPECT_EQ(MeasureColCount(tiles, maxWidth, 0, kNever), 12);
}

TEST(MeasureColCount, TiesGoToThePreferredWidthElseTheNarrowest) {
    // Every tile alike: every width scores the same.
    std::vector<PlacedTile> flat;
    for (int32_t cell = 1; cell <= 200; ++cell)
        flat.push_back({cell, CellEdges(Bitmap(64, 32, 0x3366CC))});
    struct Case {
        int32_t preferred;
        int32_t expected;
    };
    for (const Case& c : {Case{7, 7}, Case{0, 1}, Case{-4, 1}, Case{500, 1}})
        EXPECT_EQ(MeasureColCount(flat, 200, c.preferred, kNever), c.expected) << c.preferred;
}

TEST(MeasureColCount, WithNothingOneRowApartTakesThePreferredWidthElseOneRow) {
    // Three tiles side by side: no width has enough pairs one above the other to judge by.
    const std::vector<PlacedTile> row =
        CutMap(test::Background("truchet-l"), 0, 0, 40, 2, 4, [](int32_t) { return true; });
    EXPECT_EQ(MeasureColCount(row, 3, 2, kNever), 2);
    EXPECT_EQ(MeasureColCount(row, 3, 0, kNever), 3);  // as wide as the last tile reaches
    EXPECT_EQ(MeasureColCount({}, 5, 0, kNever), 1);
    EXPECT_EQ(MeasureColCount(row, 0, 2, kNever), 0);  // no width to choose from
}

// Numbers spread up to 2^31: the work is bounded by the tiles, not by the numbers' range. A map
// with tiles numbered far out on either side is still measured, on the tiles that lie together.
TEST(MeasureColCount, NumbersSpreadFarApartCostNoMoreThanTheirTiles) {
    const Bitmap& picture = test::Background("adwaita-d");
    std::vector<PlacedTile> tiles = {{2, CellEdges(picture, 0, 0)}};
    for (const PlacedTile& tile :
         CutMap(picture, 0, 0, 40, 1, 40 * 40, [](int32_t cell) { return cell % 7 != 3; }))
        tiles.push_back({tile.cell + 40 * 1000000, tile.edges});
    for (const int32_t cell : {1 << 30, std::numeric_limits<int32_t>::max()})
        tiles.push_back({cell, CellEdges(picture, 64, 0)});
    const auto maxWidth = static_cast<int32_t>(tiles.size());
    EXPECT_EQ(MeasureColCount(tiles, maxWidth, 0, kNever), 40);

    // Thousands of tiles scattered over the whole range: any width in range will do.
    std::mt19937 random(3);
    std::vector<int32_t> cells;
    for (int i = 0; i < 5000; ++i)
        cells.push_back(static_cast<int32_t>(random() % std::numeric_limits<int32_t>::max()) + 1);
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    const std::optional<int32_t> scattered =
        MeasureColCount(RandomTiles(cells, 1), static_cast<int32_t>(cells.size()), 0, kNever);
    ASSERT_TRUE(scattered);
    EXPECT_GE(*scattered, 1);
    EXPECT_LE(*scattered, static_cast<int32_t>(cells.size()));
}

TEST(MeasureColCount, GivesNothingOnceCancelled) {
    const std::vector<PlacedTile> tiles = CutMap(test::Background("grid-l"), 20, 20);
    int asked = 0;
    const auto cancelAtThird = [&asked] { return ++asked >= 3; };
    EXPECT_FALSE(MeasureColCount(tiles, 400, 0, cancelAtThird));
    EXPECT_EQ(asked, 3);  // and stops asking
}

}  // namespace
}  // namespace tv
