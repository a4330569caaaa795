// The map at other scales in the real program on a desktop: zoomed with Ctrl and the wheel over a
// point and with Ctrl+Minus and Ctrl+0, and dragged at 1/4; after each, the client area is
// compared on screen with the exported picture box-filtered to the scale and placed where the
// step leaves it, and the caption names the scale.
#include <gtest/gtest.h>

#include <string>

#include "on_desktop.h"
#include "support/temp_dir.h"
#include "zoomed_map.h"

namespace tv::e2e {
namespace {

class Zooming : public OnDesktop {
  protected:
    // A point of the client area on the screen.
    std::pair<int, int> OnScreen(int x, int y) const {
        const ScreenRect window = desktop_->Geometry(main_);
        return {window.x + x, window.y + menuHeight_ + y};
    }

    // The wheel turned one notch over the client area's point (x, y) with Ctrl held: button 4
    // away from the user, 5 towards.
    void CtrlWheel(int button, int x, int y) const {
        const auto [screenX, screenY] = OnScreen(x, y);
        desktop_->MovePointer(screenX, screenY);
        desktop_->ClickButton(button, "ctrl");
    }

    // A drag from the client area's point (x, y) by (dx, dy).
    void DragBy(int x, int y, int dx, int dy) const {
        const auto [screenX, screenY] = OnScreen(x, y);
        desktop_->Drag(screenX, screenY, screenX + dx, screenY + dy);
    }

    // The client area shows what view expects, and the caption names the map's folder and the
    // scale, or only the program at 1:1.
    void Check(const ExpectedView& view, const std::string& step) {
        desktop_->MovePointerAway();
        ASSERT_EQ(WaitForClientArea(view.Shown(background_), step), "") << step;
        const std::string caption =
            view.Zoom() == 0 ? programCaption_
                             : "Town Map — " + view.ScaleText() + " — " + programCaption_;
        std::string title;
        EXPECT_TRUE(Eventually([&] { return (title = desktop_->Title(main_)) == caption; }))
            << step << ": the caption is \"" << title << "\", not \"" << caption << "\"";
    }

    std::string programCaption_;
};

TEST_F(Zooming, TheCtrlWheelTheKeysAndADragShowTheMapScaledWhereTheyLeaveIt) {
    const test::TempDir maps;
    const ZoomedMap map(maps.Dir() + "Town Map/", work_.Dir() + "exported.bmp");
    // The caption before any map: the program's name and version.
    programCaption_ = desktop_->Title(main_);
    OpenMap(map.Tile());
    desktop_->WaitForActiveWindow(kMainTitle);
    const Bitmap erased = Erased();
    const int width = erased.Width(), height = erased.Height();
    ExpectedView view(map, width, height);
    ASSERT_NO_FATAL_FAILURE(Check(view, "opened"));
    // At 1/4 the map is still wider than the client area, and no higher: a drag moves it across,
    // and down it stands in the middle.
    ASSERT_GT(map.At(-2).Width(), width);
    ASSERT_LE(map.At(-2).Height(), height);
    ASSERT_TRUE(width > 460 && height > 300)
        << "a client area of " << width << "x" << height << " is too small for the points below";

    // Ctrl and the wheel towards the user over a point of the picture: 1/2, the map's pixel under
    // the point kept there (an odd number of pixels from the picture's corner, half of it
    // rounded down).
    CtrlWheel(5, 301, 187);
    view.ZoomAbout(-1, 301, 187);
    ASSERT_NO_FATAL_FAILURE(Check(view, "ctrl-wheel-towards"));

    // Ctrl+Minus: 1/4 about the client area's centre.
    desktop_->Keys({"ctrl+minus"});
    view.ZoomAbout(-2, view.CentreX(), view.CentreY());
    ASSERT_NO_FATAL_FAILURE(Check(view, "ctrl-minus"));

    // A drag at 1/4 moves the picture by the pointer's pixels across, and not at all down; far
    // to the left, it stops where the Right key would.
    DragBy(view.CentreX(), view.CentreY(), -150, -40);
    view.DragBy(-150, -40);
    ASSERT_NO_FATAL_FAILURE(Check(view, "drag"));
    DragBy(view.CentreX(), view.CentreY(), -view.CentreX(), 50);
    view.DragBy(-view.CentreX(), 50);
    ASSERT_NO_FATAL_FAILURE(Check(view, "drag-to-the-end"));

    // Ctrl and the wheel away from the user: 1/2 about the pointer.
    CtrlWheel(4, 451, 263);
    view.ZoomAbout(-1, 451, 263);
    ASSERT_NO_FATAL_FAILURE(Check(view, "ctrl-wheel-away"));

    // The keypad's minus and plus, without Ctrl: 1/4 and back to 1/2 about the centre.
    desktop_->Keys({"KP_Subtract"});
    view.ZoomAbout(-2, view.CentreX(), view.CentreY());
    ASSERT_NO_FATAL_FAILURE(Check(view, "keypad-minus"));
    desktop_->Keys({"KP_Add"});
    view.ZoomAbout(-1, view.CentreX(), view.CentreY());
    ASSERT_NO_FATAL_FAILURE(Check(view, "keypad-plus"));

    // Ctrl+0: 1:1 about the centre, and the caption as before.
    desktop_->Keys({"ctrl+0"});
    view.ZoomAbout(0, view.CentreX(), view.CentreY());
    ASSERT_NO_FATAL_FAILURE(Check(view, "ctrl-0"));
}

}  // namespace
}  // namespace tv::e2e
