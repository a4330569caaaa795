// The grid walk against its definition: the steps it takes on hand-made lists, the pixels it
// paints against a literal cell-by-cell walk on thousands of random lists, and grids whose cells
// could never be visited one by one.
#include "drawing/grid_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/view.h"
#include "platform/errors.h"
#include "support/literal_walk.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

// Paths whose tile numbers are the given texts: "t1" + text + ".bmp".
TileList Paths(const std::string& dir, const std::vector<std::string>& numbers) {
    TileList files;
    for (const auto& n : numbers) files.push_back(dir + "t1" + n + ".bmp");
    return files;
}

// The walk's steps as text: "first-last" for black cells, "first-last>entry" when an entry is
// drawn at the last of them, and "error: message" for a conversion error.
std::vector<std::string> Steps(const std::vector<std::string>& numbers, int32_t colCount,
                               int32_t rowCount) {
    const TileList files = Paths("/map/", numbers);
    const NumberedTiles tiles(files);
    GridWalk walk(tiles, colCount, rowCount);
    std::vector<std::string> steps;
    WalkStep step;
    try {
        while (walk.Next(step)) {
            std::string text = std::to_string(step.firstCell) + "-" + std::to_string(step.lastCell);
            if (step.entry != 0) {
                text += '>';
                text += std::to_string(step.entry);
            }
            steps.push_back(text);
        }
    } catch (const EConvertError& error) {
        steps.push_back(std::string("error: ") + error.what());
    }
    return steps;
}

TEST(GridWalk, StepsFromCellToCell) {
    const struct {
        std::vector<std::string> numbers;
        int32_t colCount, rowCount;
        std::vector<std::string> steps;
    } cases[] = {
        // The cursor starts at the first entry: tile 1 is drawn in cell 1.
        {{"1", "2", "3"}, 3, 1, {"1-1>1", "2-2>2", "3-3>3", "4-33"}},
        // A lower or repeated number holds the cursor for good.
        {{"7", "1", "3"}, 3, 1, {"1-7>1", "8-33"}},
        {{"1", "3", "2", "5"}, 2, 0, {"1-1>1", "2-3>2", "4-20"}},
        {{"1", "2", "2", "4"}, 2, 0, {"1-1>1", "2-2>2", "3-20"}},
        {{"1", "2", "0", "4"}, 2, 0, {"1-1>1", "2-2>2", "3-20"}},
        {{"1", "2", "-5", "4"}, 2, 0, {"1-1>1", "2-2>2", "3-20"}},
        // The last entry keeps the cursor and is drawn once.
        {{"1", "2", "4"}, 2, 0, {"1-1>1", "2-2>2", "3-4>3", "5-20"}},
        // Beyond the walked grid: never drawn.
        {{"1", "2", "21"}, 2, 0, {"1-1>1", "2-2>2", "3-20"}},
        {{"1", "2", "20"}, 2, 0, {"1-1>1", "2-2>2", "3-20>3"}},
        // One entry is drawn too. No cells: nothing at all.
        {{"5"}, 2, 0, {"1-5>1", "6-20"}},
        {{"1", "2"}, 0, 5, {}},
        {{"1", "2"}, -3, 5, {}},
        {{"1", "2"}, 2, -10, {}},
        {{"1", "1"}, 1, -9, {"1-1>1"}},
        // A number that does not convert fails when the cursor first reads it, after that cell is
        // painted; the first entry included, but not one the walk has no cell left for.
        {{"1", "2", "x", "5"},
         2,
         0,
         {"1-1>1", "2-2>2", "3-3", "error: 'x' is not a valid integer value"}},
        {{"1", "_7"}, 2, 0, {"1-1>1", "2-2", "error: '_7' is not a valid integer value"}},
        {{"x", "2"}, 2, 0, {"1-1", "error: 'x' is not a valid integer value"}},
        {{"1", "4", "x"}, 2, -8, {"1-1>1", "2-4>2"}},
        {{"1", "3", "x"},
         2,
         -8,
         {"1-1>1", "2-3>2", "4-4", "error: 'x' is not a valid integer value"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Steps(c.numbers, c.colCount, c.rowCount), c.steps)
            << c.numbers.size() << " entries from " << c.numbers[0] << ", " << c.colCount << " x "
            << c.rowCount;
    }
}

TEST(GridWalk, TakesOneStepPerEntryOnTheLargestGrids) {
    // Tile 2147483647 ten cells wide: 214748374 rows, over two billion cells, four steps.
    EXPECT_EQ(
        Steps({"1", "5", "2147483647"}, 10, 214748364),
        (std::vector<std::string>{"1-1>1", "2-5>2", "6-2147483647>3", "2147483648-2147483740"}));
    EXPECT_EQ(Steps({"1", "5"}, 2147483647, 2147483647),
              (std::vector<std::string>{"1-1>1", "2-5>2", "6-4611686035607257079"}));
}

// A directory of tiles for random lists: tile n is a file "t1<n>.bmp" whose kind depends on n (a
// cell's size, larger, smaller, empty, pieces of a real picture larger than a cell, headers that
// claim 1500 x 1000 pixels with only a few rows after them), and a few numbers name a missing or
// a broken file.
class TileShelf {
  public:
    std::string Dir() const { return dir_.Dir(); }

    void Stock(int32_t n) {
        const std::string name = "t1" + std::to_string(n) + ".bmp";
        if (n % 13 == 12) return;  // missing: "Cannot open file"
        if (n % 17 == 16) {
            dir_.Write(name, "BA not a bitmap");
            return;
        }
        static const int sizes[][2] = {{64, 32}, {100, 70}, {20, 10}, {0, 0}, {64, 40}};
        switch (n % 8) {
            case 5:
                test::WriteTile(dir_.Dir() + name, test::RealPiece(n * 37, n * 11, 150, 90));
                return;
            case 6:
                test::WriteTile(dir_.Dir() + name, test::RealPiece(n * 53, n * 7, 500, 300));
                return;
            case 7:
                test::WriteClaimingTile(dir_.Dir() + name, 1500, n % 16 == 7 ? -1000 : 1000, 3,
                                        0x0A1B2Cu * static_cast<uint32_t>(n));
                return;
            default:
                break;
        }
        const auto& size = sizes[n % 8 % 5];
        if (size[0] == 0) {
            dir_.Write(name);
            return;
        }
        Bitmap tile(size[0], size[1], 0x102030u * static_cast<uint32_t>(n % 8 + 1));
        tile.Row(0)[0] = 0xFFFFFF;  // a corner that shows where the tile was placed
        test::WriteTile(dir_.Dir() + name, tile);
    }

  private:
    test::TempDir dir_;
};

struct Outcome {
    std::vector<uint32_t> pixels;
    std::optional<std::string> error;
    bool operator==(const Outcome&) const = default;
};

TEST(GridWalk, PaintsAndFailsExactlyLikeTheCellByCellWalk) {
    std::mt19937 random(20261215);
    TileShelf shelf;
    std::vector<bool> stocked(200, false);
    // Kept from round to round: most tiles are drawn from it, as a view draws them.
    TileCache cache;
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        // A list of mostly rising numbers with repeats, falls and an unreadable name now and then.
        std::vector<std::string> numbers;
        int32_t next = pick(-1, 3);
        const int count = pick(1, 14);
        for (int i = 0; i < count; ++i) {
            const int kind = pick(0, 19);
            if (kind == 0) {
                numbers.push_back({'_', static_cast<char>('a' + i)});
                continue;
            }
            const int32_t n = kind == 1 ? next - pick(1, 4) : next;
            numbers.push_back(std::to_string(n));
            if (n >= 0 && n < 200 && !stocked[static_cast<size_t>(n)]) {
                shelf.Stock(n);
                stocked[static_cast<size_t>(n)] = true;
            }
            next += pick(0, 4);
        }
        const TileList files = Paths(shelf.Dir(), numbers);
        const int32_t colCount = pick(-1, 7);
        const ViewOffsets offsets{pick(-400, 200), pick(-300, 150)};
        const int width = pick(0, 720);
        const int height = pick(0, 540);

        Outcome fast, literal;
        int32_t fastRows = -1, literalRows = -1;
        {
            Bitmap surface(width, height, 0x808080);
            Canvas canvas(surface);
            try {
                fastRows = HeightRule(files, colCount);
                WalkView(NumberedTiles(files), colCount, fastRows, offsets, width, height, canvas,
                         cache);
            } catch (const Error& error) {
                fast.error = error.what();
            }
            fast.pixels.assign(surface.Data(), surface.Data() + width * height * !surface.Empty());
        }
        {
            Bitmap surface(width, height, 0x808080);
            Canvas canvas(surface);
            try {
                test::LiteralWalk(files, colCount, literalRows,
                                  {true, offsets.shiftX, offsets.shiftY, width, height}, canvas);
            } catch (const Error& error) {
                literal.error = error.what();
            }
            literal.pixels.assign(surface.Data(),
                                  surface.Data() + width * height * !surface.Empty());
        }
        ASSERT_EQ(fast.error, literal.error) << "round " << round;
        ASSERT_TRUE(fast.pixels == literal.pixels) << "round " << round;
        ASSERT_EQ(fastRows, literalRows) << "round " << round;
    }
}

}  // namespace
}  // namespace tv
