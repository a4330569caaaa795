/*
 * Checks, with gtest expectations, what the window manager reports about a window's frame and its
 * place in the stack, reading X properties through Desktop. ExpectCloseOnlyFrame looks at two
 * sources in turn, the EWMH allowed actions and then the Motif hints, so a frame passes only if
 * both agree on close without minimise or maximise. ExpectAbove compares two windows' indices in
 * the bottom-to-top stacking list. An ASSERT failing in either helper returns from that helper,
 * skipping its later checks.
 */
#include "window_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tv::e2e {

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, ...
constexpr unsigned long kHasFunctions = 1, kHasDecorations = 2;
// The functions word must have close set and the all, minimise and maximise bits clear.
constexpr unsigned long kFunctionAll = 0x1, kFunctionMinimise = 0x8, kFunctionMaximise = 0x10,
                        kFunctionClose = 0x20;
constexpr unsigned long kDecorationAll = 0x1, kDecorationMinimise = 0x20,
                        kDecorationMaximise = 0x40;

bool Has(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void ExpectCloseOnlyFrame(const Desktop& desktop, WindowId window, Resizing resizing) {
    const std::string title = desktop.Title(window);
    // Openbox draws a button for each of these actions (and its maximise button wherever it
    // draws minimise): close alone leaves the close button alone.
    const std::vector<std::string> actions = desktop.Property(window, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_CLOSE")) << title;
    EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MOVE")) << title;
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"})
        EXPECT_FALSE(Has(actions, action)) << title << ": " << action;
    // Resizing must match both ways: the action is present for kResizable and absent for kFixed.
    EXPECT_EQ(Has(actions, "_NET_WM_ACTION_RESIZE"), resizing == Resizing::kResizable) << title;

    // Other window managers follow the Motif hints.
    const std::vector<std::string> motif = desktop.Property(window, "_MOTIF_WM_HINTS");
    // The ASSERT returns before the indexing below when fewer than the three words (flags,
    // functions, decorations) are there.
    ASSERT_GE(motif.size(), 3u) << title;
    // Base 0 lets stoul read decimal or 0x-prefixed hex, whichever form Property gives;
    // non-numeric text throws std::invalid_argument.
    const unsigned long flags = std::stoul(motif[0], nullptr, 0);
    const unsigned long functions = std::stoul(motif[1], nullptr, 0);
    const unsigned long decorations = std::stoul(motif[2], nullptr, 0);
    EXPECT_TRUE(flags & kHasFunctions) << title;
    EXPECT_EQ(functions & (kFunctionAll | kFunctionMinimise | kFunctionMaximise), 0u) << title;
    EXPECT_TRUE(functions & kFunctionClose) << title;
    EXPECT_TRUE(flags & kHasDecorations) << title;
    EXPECT_EQ(decorations & (kDecorationAll | kDecorationMinimise | kDecorationMaximise), 0u)
        << title;
}

void ExpectAbove(const Desktop& desktop, WindowId upper, WindowId lower) {
    const std::vector<WindowId> stacking = desktop.Stacking();  // bottom to top
    const auto upperAt = std::find(stacking.begin(), stacking.end(), upper);
    const auto lowerAt = std::find(stacking.begin(), stacking.end(), lower);
    ASSERT_NE(upperAt, stacking.end()) << desktop.Title(upper);
    ASSERT_NE(lowerAt, stacking.end()) << desktop.Title(lower);
    // The distance from begin is the stacking index, and a larger index is higher because the list
    // runs bottom to top.
    EXPECT_GT(upperAt - stacking.begin(), lowerAt - stacking.begin())
        << desktop.Title(upper) << " is below " << desktop.Title(lower);
}

}  // namespace tv::e2e
