// The export as the user gets it: the file's bytes and pixels against a cell-by-cell walk in
// export placement, its progress, and a target that survives every failure unchanged.
#include "drawing/export.h"
#include "support/picture_compare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalogue/grid_shape.h"
#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/backgrounds.h"
#include "support/file_size_limit.h"
#include "support/literal_walk.h"
#include "support/png_file.h"
#include "support/read_file.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "support/tree_snapshot.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;
using test::SamePixels;

// Exports files the way Save As does; returns the progress values.
std::vector<int> Export(const TileList& files, int32_t colCount, const std::string& path,
                        const BandBudget& budget = {}) {
    const NumberedTiles tiles(files);
    int32_t rowCount = 0;
    PanoramaExport exporter(tiles, colCount, rowCount, path, budget);
    std::vector<int> progress;
    exporter.Run([&progress](int percent) { progress.push_back(percent); });
    return progress;
}

Bitmap Load(const std::string& path) {
    Bitmap picture;
    BmpReader reader;
    reader.Load(path, picture);
    return picture;
}

// The picture a cell-by-cell walk in export placement paints on a new white bitmap.
Bitmap LiteralPicture(const TileList& files, int32_t colCount) {
    const int32_t rowCount = HeightRule(files, colCount);
    Bitmap picture(colCount * 64, (rowCount + 10) * 32, 0xFFFFFF);
    Canvas canvas(picture);
    int32_t stored = 0;
    test::LiteralWalk(files, colCount, stored, {false}, canvas, [](int) {});
    return picture;
}

std::string Tile(const test::TempDir& dir, const std::string& name, int width, int height,
                 uint32_t colour) {
    const std::string path = dir.Dir() + name;
    test::WriteTile(path, Bitmap(width, height, colour));
    return path;
}

// Three cells wide: tiles 1 to 6 with tile 2 missing, one larger and one smaller than a cell.
TileList SmallMap(const test::TempDir& dir) {
    return {Tile(dir, "t11.bmp", 64, 32, 0xFF0000),   // cell 1: (1, 1)
            Tile(dir, "t13.bmp", 64, 32, 0x00FF00),   // cell 3: (1, 3)
            Tile(dir, "t14.bmp", 100, 50, 0x0000FF),  // cell 4: (2, 1), larger
            Tile(dir, "t15.bmp", 20, 10, 0xFFFF00),   // cell 5: (2, 2), smaller
            Tile(dir, "t16.bmp", 64, 32, 0x00FFFF)};  // cell 6: (2, 3)
}

TEST(PanoramaExport, WritesTheWholeGridCellByCell) {
    const test::TempDir dir;
    const TileList files = SmallMap(dir);
    const std::string out = dir.Dir() + "map.bmp";
    Export(files, 3, out);
    const Bitmap picture = Load(out);
    // Six cells high: 6 / 3 = 2 rows, and 10 more.
    ASSERT_EQ(picture.Width(), 3 * 64);
    ASSERT_EQ(picture.Height(), 12 * 32);
    const struct {
        int x, y;
        uint32_t colour;
        const char* what;
    } pixels[] = {
        {5, 5, 0xFF0000, "cell 1: tile 1, the first entry"},
        {70, 5, 0x000000, "cell 2: no tile"},
        {130, 5, 0x00FF00, "cell 3"},
        {5, 37, 0x0000FF, "cell 4: the larger tile"},
        {63, 63, 0x0000FF, "cell 4's last pixel"},
        {70, 40, 0xFFFF00, "cell 5: the smaller tile"},
        {100, 40, 0x000000, "cell 5 beyond the smaller tile"},
        {5, 65, 0x000000, "row 3, where the larger tile reached"},
        {130, 40, 0x00FFFF, "cell 6"},
        {100, 12 * 32 - 1, 0x000000, "the last of the ten extra rows"},
    };
    for (const auto& p : pixels) EXPECT_EQ(picture.Pixel(p.x, p.y), p.colour) << p.what;
    EXPECT_TRUE(SamePixels(picture, LiteralPicture(files, 3)));
}

TEST(PanoramaExport, WritesA32BitBmpWithTheGridsSize) {
    const test::TempDir dir;
    // The last entry numbered 200 and ten cells wide: 20 rows and 10 more, 640 x 960.
    const TileList files = {Tile(dir, "t11.bmp", 64, 32, 0xFF0000),
                            Tile(dir, "t111.bmp", 64, 32, 0x00FF00),
                            Tile(dir, "t1200.bmp", 64, 32, 0x0000FF)};
    const std::string out = dir.Dir() + "map.bmp";
    Export(files, InferColCount(files), out);
    const std::string bytes = test::ReadText(out);
    const auto u16 = [&bytes](size_t at) {
        return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
    };
    const auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    const uint32_t pixelBytes = 640 * 960 * 4;
    ASSERT_EQ(bytes.size(), 54 + pixelBytes);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    const struct {
        size_t at;
        uint32_t value;
        const char* field;
    } fields[] = {
        {2, 54 + pixelBytes, "bfSize"},
        {6, 0, "bfReserved"},
        {10, 54, "bfOffBits"},
        {14, 40, "biSize"},
        {18, 640, "biWidth"},
        {22, 960, "biHeight"},
        {26, 1 | 32 << 16, "biPlanes and biBitCount"},
        {30, 0, "biCompression"},
        {34, pixelBytes, "biSizeImage"},
        {38, 0, "biXPelsPerMeter"},
        {42, 0, "biYPelsPerMeter"},
        {46, 0, "biClrUsed"},
        {50, 0, "biClrImportant"},
    };
    for (const auto& f : fields) EXPECT_EQ(u32(f.at), f.value) << f.field;
    // The rows bottom-up, each pixel blue, green, red and 0: tile 200 is the last cell of row 20.
    const size_t row20 = 54 + size_t{640} * 4 * (960 - 20 * 32);
    EXPECT_EQ(bytes.substr(row20 + 639 * 4, 4), std::string("\xFF\0\0\0", 4));
    EXPECT_EQ(bytes.substr(row20 + 575 * 4, 4), std::string("\0\0\0\0", 4));
}

TEST(PanoramaExport, ReportsProgressAfterEachDrawnTile) {
    const test::TempDir dir;
    // Every entry of 5 is drawn; of 6, entries 1 to 4, the fifth holding the cursor.
    TileList files = SmallMap(dir);
    EXPECT_EQ(Export(files, 3, dir.Dir() + "a.bmp"), (std::vector<int>{20, 40, 60, 80, 100}));
    TileList held = files;
    held.insert(held.end() - 1, held[2]);  // tile 4 again: the cursor stops on it
    EXPECT_EQ(Export(held, 3, dir.Dir() + "b.bmp"), (std::vector<int>{17, 33, 50, 67}));
    // 1 / (8 / 100) = 12.5 rounds to the even 12; 5 / (8 / 100) = 62.5 to 62.
    files.push_back(Tile(dir, "t17.bmp", 1, 1, 0));
    files.push_back(Tile(dir, "t18.bmp", 1, 1, 0));
    files.push_back(Tile(dir, "t19.bmp", 1, 1, 0));
    EXPECT_EQ(Export(files, 3, dir.Dir() + "c.bmp"),
              (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

TEST(PanoramaExport, AFailureLeavesTheTargetAsItWas) {
    const test::TempDir dir;
    const TileList good = SmallMap(dir);
    TileList missing = good;
    missing[3] = dir.Dir() + "gone/t15.bmp";  // tile 5, a file that is not there
    TileList broken = good;
    broken[2] = dir.Write("broken/t14.bmp", "BA not a bitmap");
    TileList unreadable = good;
    unreadable[2] = dir.Dir() + "t1_4.bmp";
    const std::string target = dir.Write("out/map.bmp", "the old picture");
    const struct {
        TileList files;
        int32_t colCount;
        std::string path;
        std::string message;
        size_t fileSizeLimit;
    } cases[] = {
        {good, 0, target, "Division by zero", 0},
        {good, -3, target,
         "A picture of -192 x 256 pixels is empty and cannot be saved as a BMP file", 0},
        {good, 0x2000000, target,
         "A picture of 2147483648 x 320 pixels is too large for a BMP file (at most 1073741810 "
         "pixels)",
         0},
        {unreadable, 3, target, "'_4' is not a valid integer value", 0},
        {missing, 3, target,
         "Cannot open file \"" + dir.Dir() + "gone/t15.bmp\". No such file or directory", 0},
        {broken, 3, target, "Bitmap image is not valid", 0},
        {good, 3, target, "Stream write error", 20000},  // a full disk
        {good, 3, dir.Dir() + "nowhere/map.bmp",
         "Cannot create file \"" + dir.Dir() + "nowhere/map.bmp\". No such file or directory", 0},
    };
    // Bands of whole rows of cells, and bands of 5 pixel rows, each tile read for every band.
    for (const BandBudget& budget : {BandBudget{}, BandBudget{1, 3 * 64 * 4 * 5}}) {
        for (const auto& c : cases) {
            try {
                std::optional<test::FileSizeLimit> full;
                if (c.fileSizeLimit) full.emplace(c.fileSizeLimit);
                Export(c.files, c.colCount, c.path, budget);
                ADD_FAILURE() << "no error for " << c.message;
            } catch (const Error& error) {
                EXPECT_EQ(error.what(), c.message);
            }
            EXPECT_EQ(test::ReadText(target), "the old picture") << c.message;
            EXPECT_EQ(test::EntryNames(dir.Path() / "out"), Names{"map.bmp"}) << c.message;
        }
    }
}

// Whatever reading a tile throws names the tile's file, also where bands cut its row of cells.
TEST(PanoramaExport, ErrorsNameTheTile) {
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
    for (const BandBudget& budget : {BandBudget{}, BandBudget{1, 1}}) {
        for (const auto& c : cases) {
            try {
                Export({c.path}, 4, dir.Dir() + "out.bmp", budget);
                ADD_FAILURE() << "no error for " << c.what;
            } catch (const Error& error) {
                EXPECT_EQ(std::string(error.what()).substr(0, std::strlen(c.message)), c.message);
                EXPECT_EQ(error.File(), c.path) << c.what;
            }
        }
    }
}

// Tile n of the random maps: of a cell's size, larger, smaller, a piece of a real picture, or
// headers that claim 1500 x 1000 pixels (rows top-down or bottom-up) with three rows after them.
void WriteTileOfKind(const std::string& path, int32_t n) {
    static const int sizes[][2] = {{64, 32}, {100, 70}, {20, 10}, {64, 40}};
    const uint32_t colour = 0x102030u * static_cast<uint32_t>(n % 7 + 1);
    switch (n % 7) {
        case 4:
            return test::WriteTile(path, test::RealPiece(n * 29, n * 13, 90, 50));
        case 5:
            return test::WriteClaimingTile(path, 1500, n % 2 == 0 ? 1000 : -1000, 3, colour);
        default:
            return test::WriteTile(path, Bitmap(sizes[n % 7 % 4][0], sizes[n % 7 % 4][1], colour));
    }
}

// A map of rows of cells 7 wide with tiles of every kind, some missing.
TileList MixedMap(const test::TempDir& dir) {
    TileList files;
    for (int32_t n = 1; n <= 30; ++n) {
        if (n % 5 == 3) continue;
        const std::string path = dir.Dir() + "t1" + std::to_string(n) + ".bmp";
        WriteTileOfKind(path, n);
        files.push_back(path);
    }
    return files;
}

// A row of cells too wide for the budget is cut into bands of pixel rows, and each tile is drawn
// into every band it crosses: the same file and the same progress as bands of whole rows.
TEST(PanoramaExport, BandsOfPixelRowsPaintLikeBandsOfCellRows) {
    const test::TempDir dir;
    const TileList files = MixedMap(dir);
    constexpr int64_t kPixelRow = 7 * 64 * 4;
    const std::string whole = dir.Dir() + "whole.bmp";
    const std::vector<int> progress = Export(files, 7, whole);
    ASSERT_TRUE(SamePixels(Load(whole), LiteralPicture(files, 7)));
    const struct {
        const char* what;
        BandBudget budget;
    } cases[] = {
        {"one row of cells a band", {1, kPixelRow * 32}},
        {"a pixel row a band", {1, 1}},
        {"5 pixel rows a band: the last band of a row of cells has 2", {1, kPixelRow * 5}},
        {"31 pixel rows a band", {1, kPixelRow * 31}},
        {"3 rows of cells a band", {kPixelRow * 32 * 3, kPixelRow * 32}},
    };
    for (const auto& c : cases) {
        const std::string out = dir.Dir() + "cut.bmp";
        EXPECT_EQ(Export(files, 7, out, c.budget), progress) << c.what;
        EXPECT_EQ(test::ReadBytes(out), test::ReadBytes(whole)) << c.what;
    }
}

// The tiles WriteRealMap wrote in directory, in the order of their numbers (their names', as the
// numbers have four digits each).
TileList RealMapFiles(const std::string& directory) {
    TileList files;
    for (const std::string& name : test::EntryNames(directory)) files.push_back(directory + name);
    return files;
}

// A name ending in .png gets a PNG file with the BMP's pixels, read back by libpng, on a generated
// map and on a real picture's, in one band or in many (and so in several compressed parts).
TEST(PanoramaExport, APngHasTheBmpsPixels) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "real");
    test::WriteRealMap(dir.Dir() + "real/", "truchet-l", 40, 800, {5, 41, 799});
    const struct {
        const char* what;
        TileList files;
        int32_t colCount;
        BandBudget budget;
    } cases[] = {
        {"a generated map, one band", MixedMap(dir), 7, {}},
        {"a generated map, a pixel row a band", MixedMap(dir), 7, {1, 1}},
        {"a real picture's map, one band", RealMapFiles(dir.Dir() + "real/"), 40, {}},
        {"a real picture's map, 5 pixel rows a band",
         RealMapFiles(dir.Dir() + "real/"),
         40,
         {1, 40 * 64 * 4 * 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Export(c.files, c.colCount, dir.Dir() + "map.bmp", c.budget);
        Export(c.files, c.colCount, dir.Dir() + "map.PNG", c.budget);
        EXPECT_EQ(test::Difference(test::ReadPngPixels(dir.Dir() + "map.PNG"),
                                   Load(dir.Dir() + "map.bmp")),
                  "");
    }
}

// The tiles are only read: a target that is one of them, whatever path leads to it, is refused
// before anything is written.
TEST(PanoramaExport, NeverWritesOverOneOfItsTiles) {
    const test::TempDir dir;
    const TileList files = SmallMap(dir);
    std::filesystem::create_symlink(files[2], dir.Path() / "link.bmp");
    std::filesystem::create_hard_link(files[3], dir.Path() / "hard.bmp");
    const struct {
        std::string target;
        std::string tile;
    } cases[] = {
        {files[0], files[0]},
        {files[4], files[4]},
        {dir.Dir() + "link.bmp", files[2]},
        {dir.Dir() + "hard.bmp", files[3]},
    };
    const test::TreeSnapshot before = test::Snapshot(dir.Path());
    for (const auto& c : cases) {
        try {
            Export(files, 3, c.target);
            ADD_FAILURE() << "no error for " << c.target;
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.what(), "Cannot create file \"" + c.target + "\". It is the tile \"" +
                                        c.tile + "\" of the map being saved");
        }
        EXPECT_EQ(test::Snapshot(dir.Path()), before) << c.target;
    }
}

// Random lists against the cell-by-cell walk, on maps wide and tall enough to take several bands.
TEST(PanoramaExport, PaintsExactlyLikeTheCellByCellWalk) {
    const test::TempDir dir;
    std::mt19937 random(1215);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<bool> written(6000, false);
    for (int round = 0; round < 40; ++round) {
        const int32_t colCount = round % 4 == 0 ? pick(90, 130) : pick(1, 9);
        TileList files;
        int32_t next = pick(0, 3);
        for (int i = pick(2, 60); i > 0; --i) {
            const int32_t n = pick(0, 15) == 0 ? next - pick(1, 3) : next;
            const std::string name = "t1" + std::to_string(n) + ".bmp";
            if (n >= 0 && n < 6000 && !written[static_cast<size_t>(n)]) {
                WriteTileOfKind(dir.Dir() + name, n);
                written[static_cast<size_t>(n)] = true;
            }
            files.push_back(dir.Dir() + name);
            next += pick(0, colCount * 4);
        }
        const std::string out = dir.Dir() + "out.bmp";
        try {
            Export(files, colCount, out);
        } catch (const Error& error) {
            // Only a name the cursor reaches after its number went down can fail here.
            EXPECT_THROW(LiteralPicture(files, colCount), Error) << error.what();
            continue;
        }
        ASSERT_TRUE(SamePixels(Load(out), LiteralPicture(files, colCount))) << "round " << round;
    }
}

}  // namespace
}  // namespace tv
