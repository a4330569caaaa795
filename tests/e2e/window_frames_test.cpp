// The program's windows under a window manager: where they stand with their frames, and what the
// frames offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "on_desktop.h"
#include "window_frames.h"

namespace tv::e2e {
namespace {

// Centred on the screen, within rounding.
void ExpectCentred(const ScreenRect& outer, const std::string& what) {
    EXPECT_LE(std::abs(2 * outer.x + outer.width - Desktop::kWidth), 2) << what << " x " << outer.x;
    EXPECT_LE(std::abs(2 * outer.y + outer.height - Desktop::kHeight), 2)
        << what << " y " << outer.y;
}

TEST_F(OnDesktop, TheMainWindowIsCentredAtItsDesignedSizeWithItsFrame) {
    const ScreenRect outer = Outer(main_);
    EXPECT_EQ(FrameExtents(main_).size(), 4u) << "the window manager reports no frame";
    EXPECT_EQ(outer.width, kOuterWidth);
    EXPECT_EQ(outer.height, kOuterHeight);
    ExpectCentred(outer, "main window");
    // A main window, unlike the dialogs, can be minimised and maximised.
    const std::vector<std::string> actions = desktop_->Property(main_, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"})
        EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << action;

    // The progress window, up from the start, has no frame and stands above the main window.
    const WindowId progress = desktop_->WaitForWindow("^Жди\\.\\.\\.$");
    for (const int extent : FrameExtents(progress)) EXPECT_EQ(extent, 0);
    ExpectAbove(*desktop_, progress, main_);
}

TEST_F(OnDesktop, TheAboutWindowAndHelpOpenFromTheMenuOfferOnlyCloseAndCloseWithEnter) {
    const struct {
        int item;
        const char* title;
        Resizing resizing;
    } windows[] = {
        {0, "^О программе$", Resizing::kFixed},  // Помощь → О Пргорамме
        {1, "^Помощь$", Resizing::kFixed},       // Помощь → Помощь
    };
    for (const auto& expected : windows) {
        ChooseFromMenu(2, expected.item, 2);
        const WindowId window = desktop_->WaitForActiveWindow(expected.title);
        ExpectCloseOnlyFrame(*desktop_, window, expected.resizing);
        if (expected.item == 0) {
            // Centred with its frame once the window manager has framed it.
            ASSERT_TRUE(Eventually([&] { return FrameExtents(window).size() == 4; }));
            ScreenRect outer;
            Eventually([&] {
                outer = Outer(window);
                return std::abs(2 * outer.y + outer.height - Desktop::kHeight) <= 2;
            });
            ExpectCentred(outer, expected.title);
        }
        desktop_->Keys({"Return"});
        EXPECT_TRUE(Eventually([&] { return !desktop_->Viewable(window); })) << expected.title;
    }
}

}  // namespace
}  // namespace tv::e2e
