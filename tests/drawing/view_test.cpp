// The view: a map walked onto a surface as the user sees it, which tiles the walk reads, and the
// keys' limits.
#include "drawing/view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "catalogue/grid_shape.h"
#include "platform/errors.h"
#include "support/bytes_read.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBlack = 0x000000;

// Walks files onto a fresh grey surface of width x height as a refresh does, after storing the
// height rule.
Bitmap Refresh(const TileList& files, int32_t colCount, const ViewOffsets& offsets, int width,
               int height) {
    Bitmap surface(width, height, kGrey);
    Canvas canvas(surface);
    TileCache cache;
    WalkView(NumberedTiles(files), colCount, HeightRule(files, colCount), offsets, width, height,
             canvas, cache);
    return surface;
}

std::string Tile(const test::TempDir& dir, const std::string& name, int width, int height,
                 uint32_t colour) {
    const std::string path = dir.Dir() + name;
    test::WriteTile(path, Bitmap(width, height, colour));
    return path;
}

TEST(View, ShowsTheGridShiftedByOneCellWithTilesAtTheirOwnSize) {
    const test::TempDir dir;
    // Two cells wide: tiles 1 to 4, the height rule gives 2 rows, and the walk covers 12.
    const TileList files = {
        Tile(dir, "t11.bmp", 64, 32, 0xFF0000),   // cell (1, 1)
        Tile(dir, "t12.bmp", 64, 32, 0x00FF00),   // cell (1, 2)
        Tile(dir, "t13.bmp", 150, 50, 0x0000FF),  // cell (2, 1), larger than a cell
        Tile(dir, "t14.bmp", 20, 10, 0xFFFF00),   // cell (2, 2), smaller
    };
    const Bitmap shown = Refresh(files, 2, {}, 300, 500);
    const struct {
        int x, y;
        uint32_t colour;
        const char* what;
    } pixels[] = {
        {10, 10, kGrey, "the empty band of one cell at the left and the top"},
        {70, 40, 0xFF0000, "cell 1: tile 1, the first entry"},
        {150, 40, 0x00FF00, "cell 2"},
        {100, 80, 0x0000FF, "cell 3"},
        {140, 68, 0xFFFF00, "cell 4's small tile"},
        {170, 90, kBlack, "the rest of cell 4, painted over the larger tile"},
        {100, 100, kBlack, "row 3 painted over the larger tile"},
        {200, 80, 0x0000FF, "the larger tile beyond the grid's right edge"},
        {250, 80, kGrey, "beyond the grid"},
        {100, 13 * 32 - 1, kBlack, "the tenth extra row"},
        {100, 13 * 32, kGrey, "below the walked rows"},
    };
    for (const auto& p : pixels) EXPECT_EQ(shown.Pixel(p.x, p.y), p.colour) << p.what;
}

// A tile is read only when its cell's corner lies less than a cell's size outside the surface;
// a missing file shows which were read.
TEST(View, ReadsOnlyTheTilesNearTheSurface) {
    const test::TempDir dir;
    constexpr int kWidth = 200;
    constexpr int kHeight = 100;
    const struct {
        int32_t shiftX, shiftY;
        bool read;
    } cases[] = {
        // One cell wide, so the tile's corner is (64 + shiftX, 32 + shiftY).
        {kWidth + 63 - 64, 0, true},  {kWidth + 64 - 64, 0, false},  // x = W + 63, W + 64
        {-63 - 64, 0, true},          {-64 - 64, 0, false},          // x = -63, -64
        {0, kHeight + 31 - 32, true}, {0, kHeight + 32 - 32, false},
        {0, -31 - 32, true},          {0, -32 - 32, false},
    };
    const TileList files = {dir.Dir() + "t11.bmp"};  // missing
    for (const auto& c : cases) {
        bool read = false;
        try {
            Refresh(files, 1, {c.shiftX, c.shiftY}, kWidth, kHeight);
        } catch (const EFOpenError&) {
            read = true;
        }
        EXPECT_EQ(read, c.read) << c.shiftX << ", " << c.shiftY;
    }

    // Three columns at ShiftX -192: the first two (x = -128 and -64) are skipped, the third drawn.
    const TileList row = {dir.Dir() + "t11.bmp", dir.Dir() + "t12.bmp",
                          Tile(dir, "t13.bmp", 64, 32, 0x00FF00)};
    EXPECT_EQ(Refresh(row, 3, {-192, 0}, kWidth, kHeight).Pixel(0, 32), 0x00FF00u);
}

TEST(View, AnErrorLeavesWhatWasPaintedBeforeIt) {
    const test::TempDir dir;
    const TileList files = {Tile(dir, "t11.bmp", 64, 32, 0x00FF00), dir.Dir() + "t12.bmp",
                            Tile(dir, "t13.bmp", 64, 32, 0x0000FF)};
    Bitmap surface(400, 200, kGrey);
    Canvas canvas(surface);
    TileCache cache;
    EXPECT_THROW(WalkView(NumberedTiles(files), 3, 1, {}, 400, 200, canvas, cache), EFOpenError);
    EXPECT_EQ(surface.Pixel(70, 40), 0x00FF00u);  // cell 1, drawn
    EXPECT_EQ(surface.Pixel(140, 40), kBlack);    // cell 2, painted black before its tile failed
    EXPECT_EQ(surface.Pixel(200, 40), kGrey);     // cell 3, never reached
}

// The cells after a failure are never painted: what the larger tiles drawn before reached into
// stays there, as the walk cell by cell leaves it.
TEST(View, AFailureLeavesWhatLargerTilesReachedIntoTheCellsNotReached) {
    const test::TempDir dir;
    const Bitmap large = test::RealPiece(40, 60, 150, 90);
    test::WriteTile(dir.Dir() + "t11.bmp", large);
    const TileList files = {dir.Dir() + "t11.bmp",   // cell (1, 1): 150 x 90
                            dir.Dir() + "t12.bmp"};  // cell (1, 2): missing
    Bitmap surface(400, 300, kGrey);
    Canvas canvas(surface);
    TileCache cache;
    EXPECT_THROW(WalkView(NumberedTiles(files), 2, 1, {}, 400, 300, canvas, cache), EFOpenError);
    const struct {
        int x, y;
        uint32_t colour;
        const char* what;
    } pixels[] = {
        {64, 32, large.Pixel(0, 0), "cell 1"},
        {150, 40, kBlack, "cell 2, painted before its tile failed"},
        {70, 70, large.Pixel(6, 38), "cell 3, never reached"},
        {150, 80, large.Pixel(86, 48), "cell 4, never reached"},
        {200, 50, large.Pixel(136, 18), "right of the grid"},
        {70, 122, kGrey, "below the tile"},
        {214, 50, kGrey, "right of the tile"},
    };
    for (const auto& p : pixels) EXPECT_EQ(surface.Pixel(p.x, p.y), p.colour) << p.what;
}

// Whatever reading a tile throws names the tile's file, so that the user can find it.
TEST(View, ErrorsNameTheTile) {
    const test::TempDir dir;
    const struct {
        const char* what;
        std::string path;
        const char* message;
    } cases[] = {
        {"missing", dir.Dir() + "t11.bmp", "Cannot open file"},
        {"no bitmap", dir.Write("t12.bmp", "BA not a bitmap"), "Bitmap image is not valid"},
        {"cut inside its headers", dir.Write("t13.bmp", "BM"), "Stream read error"},
    };
    for (const auto& c : cases) {
        try {
            Refresh({c.path}, 4, {}, 400, 300);
            ADD_FAILURE() << "no error for " << c.what;
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, std::strlen(c.message)), c.message);
            EXPECT_EQ(error.File(), c.path) << c.what;
        }
    }
}

// A tile is read as far as its picture's part on the surface needs: a good picture at the start
// of a sparse 100 GB file costs what the picture's file would.
TEST(View, ReadsOnlyThePicturesOfHugeTiles) {
    const test::TempDir dir;
    TileList files;
    for (int n = 1; n <= 6; ++n) {
        files.push_back(dir.Dir() + "t1" + std::to_string(n) + ".bmp");
        test::WriteTile(files.back(), test::RealPiece(n * 64, 0, 64, 32));
        std::filesystem::resize_file(files.back(), uint64_t{100} << 30);
    }
    const uint64_t before = test::BytesRead();
    const Bitmap shown = Refresh(files, 3, {}, 400, 300);
    // Six tiles drawn, each with one read of its first 64 KiB; and the read of the count.
    EXPECT_LE(test::BytesRead() - before, 6 * (64 << 10) + 1024);
    // Tile 2 in cell (1, 2), tile 5 in cell (2, 2).
    EXPECT_EQ(shown.Pixel(128 + 10, 32 + 5), test::RealPiece(128, 0, 64, 32).Pixel(10, 5));
    EXPECT_EQ(shown.Pixel(128 + 63, 64 + 31), test::RealPiece(320, 0, 64, 32).Pixel(63, 31));
}

TEST(View, WalksAGridOfTwoBillionCellsAtOnce) {
    const test::TempDir dir;
    // t12147483647.bmp: tile 2147483647; ten cells wide, the grid has 214748374 rows.
    const TileList files = {Tile(dir, "t11.bmp", 64, 32, 0xFF0000),
                            Tile(dir, "t15.bmp", 64, 32, 0x00FF00),
                            Tile(dir, "t12147483647.bmp", 64, 32, 0x0000FF)};
    for (const int32_t shiftY : {0, std::numeric_limits<int32_t>::min()}) {
        const Bitmap shown = Refresh(files, 10, {0, shiftY}, 710, 515);
        EXPECT_EQ(shown.Pixel(5 * 64 + 1, 32 + 1), shiftY == 0 ? 0x00FF00u : kBlack);
        EXPECT_EQ(shown.Pixel(700, 500), kBlack);
    }
}

TEST(View, KeysScrollWithinTheGrid) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct {
        ViewKey key;
        ViewOffsets offsets;
        int32_t colCount, rowCount;
        int width, height;
        ViewCommand command;
    } cases[] = {
        // Left and Up only after the picture has moved the other way.
        {ViewKey::kLeft, {0, 0}, 12, 10, 700, 480, ViewCommand::kNone},
        {ViewKey::kLeft, {-128, 0}, 12, 10, 700, 480, ViewCommand::kNone},
        {ViewKey::kLeft, {-129, 0}, 12, 10, 700, 480, ViewCommand::kScrollLeft},
        {ViewKey::kLeft, {-192, 0}, 12, 10, 700, 480, ViewCommand::kScrollLeft},
        {ViewKey::kUp, {0, 0}, 12, 10, 700, 480, ViewCommand::kNone},
        {ViewKey::kUp, {0, -64}, 12, 10, 700, 480, ViewCommand::kNone},
        {ViewKey::kUp, {0, -192}, 12, 10, 700, 480, ViewCommand::kScrollUp},
        // Right while the last column's left edge is more than a cell beyond the width:
        // 764 < 768 at 0, and not 764 < 576 at -192.
        {ViewKey::kRight, {0, 0}, 12, 10, 700, 480, ViewCommand::kScrollRight},
        {ViewKey::kRight, {-192, 0}, 12, 10, 700, 480, ViewCommand::kNone},
        // Down while 480 - 256 < rowCount * 32 + shiftY.
        {ViewKey::kDown, {0, 0}, 12, 8, 700, 480, ViewCommand::kScrollDown},
        {ViewKey::kDown, {0, 0}, 12, 7, 700, 480, ViewCommand::kNone},
        {ViewKey::kDown, {0, -192}, 12, 10, 700, 480, ViewCommand::kNone},
        // No sum or product wraps.
        {ViewKey::kRight, {kMin, 0}, kMax, 0, 700, 480, ViewCommand::kScrollRight},
        {ViewKey::kDown, {0, kMin}, 12, kMax, 700, 480, ViewCommand::kScrollDown},
        {ViewKey::kLeft, {kMax, 0}, 12, 10, 700, 480, ViewCommand::kNone},
        {ViewKey::kUp, {0, kMax}, 12, 10, 700, 480, ViewCommand::kNone},
        // The rest have no condition.
        {ViewKey::kClear, {5, 5}, 0, 0, 700, 480, ViewCommand::kCentre},
        {ViewKey::kHome, {5, 5}, 0, 0, 700, 480, ViewCommand::kCentre},
        {ViewKey::kDelete, {5, 5}, 0, 0, 700, 480, ViewCommand::kClear},
        {ViewKey::kOther, {-1000, -1000}, 100, 100, 700, 480, ViewCommand::kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCommand(c.key, c.offsets, c.colCount, c.rowCount, c.width, c.height),
                  c.command)
            << "key " << static_cast<int>(c.key) << " at " << c.offsets.shiftX << ", "
            << c.offsets.shiftY;
    }
}

TEST(View, ScrollingStopsAtTheEndsOfTheRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(Shifted(0, kScrollStep), 192);
    EXPECT_EQ(Shifted(-192, kScrollStep), 0);
    EXPECT_EQ(Shifted(kMax - 100, kScrollStep), kMax);
    EXPECT_EQ(Shifted(kMin + 100, -kScrollStep), kMin);
}

}  // namespace
}  // namespace tv
