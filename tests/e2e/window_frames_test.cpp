// The program's windows under a window manager: where they stand with their frames, and what the
// frames offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "on_desktop.h"
#include "window_frames.h"

namespace tv::e2e {
namespace {

// Centred on the screen, within rounding.
bool Centred(const ScreenRect& outer) {
    return std::abs(2 * outer.x + outer.width - Desktop::kWidth) <= 2 &&
           std::abs(2 * outer.y + outer.height - Desktop::kHeight) <= 2;
}

void ExpectCentred(const ScreenRect& outer, const std::string& what) {
    EXPECT_LE(std::abs(2 * outer.x + outer.width - Desktop::kWidth), 2) << what << " x " << outer.x;
    EXPECT_LE(std::abs(2 * outer.y + outer.height - Desktop::kHeight), 2)
        << what << " y " << outer.y;
}

TEST_F(OnDesktop, TheMainWindowIsCentredAtItsDesignedSizeWithItsFrame) {
    ScreenRect outer;
    Eventually([&] {
        outer = Outer(main_);
        return outer.width == kOuterWidth && outer.height == kOuterHeight && Centred(outer);
    });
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
        desktop_->Keys({"Return"});
        EXPECT_TRUE(Eventually([&] { return !desktop_->Viewable(window); })) << expected.title;
    }
}

// The dialogs stand in the middle of the screen with their frames, once the window manager has
// framed them, however slowly it does.
TEST_F(OnDesktop, TheDialogsStandInTheMiddleOfTheScreenWithTheirFrames) {
    const struct {
        const char* title;
        std::function<void()> open;
        const char* close;
    } dialogs[] = {
        {"^О программе$", [&] { ChooseFromMenu(2, 0, 2); }, "Return"},
        {"^Открыть$", [&] { desktop_->Keys({"ctrl+o"}); }, "Escape"},
    };
    for (int showing = 1; showing <= 2; ++showing) {  // shown again, it stands there again
        for (const auto& dialog : dialogs) {
            desktop_->WaitForActiveWindow(kMainTitle);
            dialog.open();
            const WindowId window = desktop_->WaitForActiveWindow(dialog.title);
            ScreenRect outer;
            const bool placed = Eventually([&] {
                outer = Outer(window);
                return FrameExtents(window).size() == 4 && Centred(outer);
            });
            EXPECT_EQ(FrameExtents(window).size(), 4u) << dialog.title;
            ExpectCentred(outer, dialog.title);
            ASSERT_TRUE(placed) << dialog.title << ", shown " << showing << " times";
            desktop_->Keys({dialog.close});
            EXPECT_TRUE(Eventually([&] { return !desktop_->Viewable(window); })) << dialog.title;
        }
    }
}

}  // namespace
}  // namespace tv::e2e
