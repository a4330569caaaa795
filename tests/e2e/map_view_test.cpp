// The map as a user meets it in the real program on a desktop: opened through the dialog with the
// keyboard, on screen, moved with the arrow keys and saved through Save As; and a map whose tile
// names cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "on_desktop.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "window_frames.h"

namespace tv::e2e {
namespace {

// A map 20 cells wide and 12 rows high in "Town Map": tiles 1 to 240 but 11. The width is
// inferred from tile 1 and the next tile ending in 1, tile 21. Each tile is a colour of its own.
// Returns one tile's path.
std::string WriteMap(const test::TempDir& dir) {
    const std::string map = dir.Dir() + "Town Map/";
    for (int n = 1; n <= 240; ++n)
        if (n != 11) test::WriteTile(map, n, 3);
    return map + "t1100.bmp";
}

// What the command line writes for the map of tile, as a file and as a picture.
struct Exported {
    std::string file;
    Bitmap picture;
};

Exported Export(const std::string& tile, const std::string& out) {
    const ToolResult run = RunTool({TESSAVIEW_EXPORT, tile, out});
    if (run.status != 0) throw std::runtime_error("tessaview-export failed: " + run.err);
    Exported exported{out, {}};
    BmpReader().Load(out, exported.picture);
    return exported;
}

// The view paints the grid's cell (row, column), from 1, at (column * 64 + ShiftX,
// row * 32 + ShiftY) over what was there: the exported picture with its corner at
// (64 + ShiftX, 32 + ShiftY).
Bitmap Walked(Bitmap shown, const Bitmap& picture, int shiftX, int shiftY) {
    Canvas(shown).Draw(64 + shiftX, 32 + shiftY, picture);
    return shown;
}

TEST_F(OnDesktop, OpensAMapScrollsItWithTheArrowKeysAndSavesIt) {
    const test::TempDir maps;
    const std::string tile = WriteMap(maps);
    const Exported exported = Export(tile, work_.Dir() + "exported.bmp");
    ASSERT_EQ(exported.picture.Width(), 20 * 64);
    ASSERT_EQ(exported.picture.Height(), (12 + 10) * 32);

    OpenMap(tile);
    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->MovePointerAway();
    Bitmap expected = Walked(Erased(), exported.picture, 0, 0);
    ASSERT_EQ(WaitForClientArea(expected, "opened"), "");

    // Up and Left do nothing at the map's top left, nor Down once the last row is high enough:
    // each is followed by a key that scrolls, and the picture shows where both left the view.
    const int height = expected.Height();
    ASSERT_TRUE(height - 256 < 12 * 32 && height - 256 >= 12 * 32 - 192)
        << "a client area " << height << " pixels high takes one scroll down, not "
        << "what these steps expect";
    const struct {
        std::vector<std::string> keys;
        int shiftX, shiftY;  // after the keys
    } steps[] = {
        {{"Up", "Right"}, -192, 0},      {{"Down"}, -192, -192}, {{"Down", "Left"}, 0, -192},
        {{"Left", "Right"}, -192, -192}, {{"Home"}, 0, 0},
    };
    for (const auto& step : steps) {
        desktop_->Keys(step.keys);
        expected = Walked(expected, exported.picture, step.shiftX, step.shiftY);
        const std::string name = step.keys.front() + "-" + step.keys.back();
        ASSERT_EQ(WaitForClientArea(expected, name), "") << name;
    }

    // Save As: a name without extension gets ".bmp"; the file is the command line's, byte for
    // byte.
    const test::TempDir out;
    desktop_->Keys({"ctrl+s"});
    const WindowId save = desktop_->WaitForActiveWindow("^Сохранение рисунка$");
    ExpectCloseOnlyFrame(*desktop_, save, Resizing::kResizable);
    EnterFileName(save, out.Dir() + "panorama");
    const std::string saved = out.Dir() + "panorama.bmp";
    const auto bytes = std::filesystem::file_size(exported.file);
    // The file appears whole, renamed over from a temporary one.
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(saved); }));
    EXPECT_EQ(std::filesystem::file_size(saved), bytes);
    EXPECT_TRUE(test::ReadText(saved) == test::ReadText(exported.file));
    desktop_->WaitForActiveWindow(kMainTitle);
}

TEST_F(OnDesktop, AMapWithAnUnreadableTileNameShowsTheErrorAndTheProgramGoesOn) {
    const test::TempDir maps;
    const std::string broken = maps.Dir() + "broken/";
    for (int n = 2; n <= 30; ++n) test::WriteTile(broken, n, 3);
    // No number: "'_17' is not a valid integer value."
    test::WriteTile(broken + "map2_17.bmp", Bitmap(64, 32, 0x00FF00));

    OpenMap(broken + "t1003.bmp");
    const WindowId box = desktop_->WaitForActiveWindow("^Tessaview$");
    ExpectCloseOnlyFrame(*desktop_, box, Resizing::kFixed);
    ExpectAbove(*desktop_, box, main_);
    desktop_->Keys({"Return"});
    ASSERT_TRUE(Eventually([&] { return !desktop_->Viewable(box); }));

    // The window still answers: a good map opens and shows.
    const std::string tile = WriteMap(maps);
    const Exported exported = Export(tile, work_.Dir() + "exported.bmp");
    OpenMap(tile);
    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->MovePointerAway();
    EXPECT_EQ(WaitForClientArea(Walked(Erased(), exported.picture, 0, 0), "good-map"), "");
}

}  // namespace
}  // namespace tv::e2e
