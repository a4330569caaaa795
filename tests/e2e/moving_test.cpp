// Moving around a map in the real program on a desktop: the mouse wheel (its notches, with Shift
// and tilted), a drag with the left button and the page keys, each compared on screen with the
// picture the command line exports, placed where the move leaves the view.
#include <gtest/gtest.h>

#include <string>

#include "on_desktop.h"
#include "platform/canvas.h"
#include "platform/picture/bmp_reader.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::e2e {
namespace {

// A map 20 cells wide and 12 rows high: tiles 1 to 240 but 11, so that tiles 1 and 21 make the
// width 20, each a colour of its own. Its exported picture, with the path of one of its tiles.
struct Map {
    std::string tile;
    Bitmap picture;
};

Map WriteMap(const test::TempDir& dir, const std::string& out) {
    const std::string map = dir.Dir() + "Town Map/";
    for (int n = 1; n <= 240; ++n)
        if (n != 11) test::WriteTile(map, n, 3);
    Map written{map + "t1100.bmp", {}};
    const ToolResult run = RunTool({TESSAVIEW_EXPORT, written.tile, out});
    if (run.status != 0) throw std::runtime_error("tessaview-export failed: " + run.err);
    BmpReader().Load(out, written.picture);
    return written;
}

class Moving : public OnDesktop {
  protected:
    // The view paints cell (row, column) at (column * 64 + ShiftX, row * 32 + ShiftY) over what
    // was there: the exported picture with its corner at (64 + ShiftX, 32 + ShiftY).
    Bitmap Walked(Bitmap shown, int shiftX, int shiftY) const {
        Canvas(shown).Draw(64 + shiftX, 32 + shiftY, map_.picture);
        return shown;
    }

    // A point of the client area on the screen.
    std::pair<int, int> OnScreen(int x, int y) const {
        const ScreenRect window = desktop_->Geometry(main_);
        return {window.x + x, window.y + menuHeight_ + y};
    }

    void Check(const Bitmap& expected, const std::string& step) {
        desktop_->MovePointerAway();
        ASSERT_EQ(WaitForClientArea(expected, step), "") << step;
    }

    Map map_;
};

TEST_F(Moving, TheWheelADragAndThePageKeysMoveTheMap) {
    const test::TempDir maps;
    map_ = WriteMap(maps, work_.Dir() + "exported.bmp");
    OpenMap(map_.tile);
    desktop_->WaitForActiveWindow(kMainTitle);
    Bitmap expected = Walked(Erased(), 0, 0);
    Check(expected, "opened");

    // The arrow keys reach ShiftX -576 (Right while W + 64 < 1280 + ShiftX: three presses for a
    // client area about 700 pixels wide) and ShiftY -192 (Down while H - 256 < 384 + ShiftY: one
    // press for one about 470 pixels high).
    const int width = expected.Width();
    const int height = expected.Height();
    ASSERT_TRUE(width + 64 - 1280 < -384 && width + 64 - 1280 >= -576) << "width " << width;
    ASSERT_TRUE(height - 256 - 384 < 0 && height - 256 - 384 >= -192) << "height " << height;

    // The wheel over the map: each notch runs an arrow key's scroll, which paints over.
    const auto [centreX, centreY] = OnScreen(width / 2, height / 2);
    desktop_->MovePointer(centreX, centreY);
    const struct {
        const char* name;
        int button;
        const char* holding;
        bool scrolls;
        int shiftX, shiftY;  // after the notch
    } notches[] = {
        {"wheel-down", 5, "", true, 0, -192},
        {"wheel-down-refused", 5, "", false, 0, -192},
        {"shift-wheel-down", 5, "shift", true, -192, -192},
        {"wheel-up", 4, "", true, -192, 0},
        {"tilt-right", 7, "", true, -384, 0},
        {"shift-wheel-up", 4, "shift", true, -192, 0},
        {"tilt-left", 6, "", true, 0, 0},
        {"tilt-left-refused", 6, "", false, 0, 0},
    };
    for (const auto& notch : notches) {
        desktop_->MovePointer(centreX, centreY);
        desktop_->ClickButton(notch.button, notch.holding);
        if (notch.scrolls) expected = Walked(expected, notch.shiftX, notch.shiftY);
        Check(expected, notch.name);
    }

    // A drag: the picture follows the pointer in small steps, erased as it goes; then a drag far
    // to the top left, held where Right and Down stop.
    desktop_->MovePointer(centreX, centreY);
    desktop_->PressButton(1);
    for (int step = 1; step <= 5; ++step)
        desktop_->MovePointer(centreX - 20 * step, centreY - 10 * step);
    desktop_->ReleaseButton(1);
    Check(Walked(Erased(), -100, -50), "drag");
    desktop_->MovePointer(centreX, centreY);
    desktop_->PressButton(1);
    desktop_->MovePointer(centreX - 200, centreY - 100);
    desktop_->MovePointer(0, 0);
    desktop_->ReleaseButton(1);
    expected = Walked(Erased(), -576, -192);
    Check(expected, "drag-to-the-end");

    // The page keys: the client area's height in whole rows, its width in whole columns with
    // Shift, within the same reach; each erases first.
    desktop_->Keys({"Home"});
    expected = Walked(expected, 0, 0);
    Check(expected, "home");
    const struct {
        const char* key;
        int shiftX, shiftY;
    } pages[] = {
        {"Next", 0, -192}, {"Prior", 0, 0}, {"shift+Next", -576, 0}, {"shift+Prior", 0, 0}};
    for (const auto& page : pages) {
        desktop_->Keys({page.key});
        Check(Walked(Erased(), page.shiftX, page.shiftY), page.key);
    }
}

}  // namespace
}  // namespace tv::e2e
