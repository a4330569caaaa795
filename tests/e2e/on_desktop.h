// The program under test on a desktop of its own: started from the build tree as a user starts
// it, driven with real key presses and clicks, and closed as a user closes it. What its main
// window shows is read from the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop.h"
#include "platform/bitmap.h"
#include "process.h"
#include "support/temp_dir.h"

namespace tv::e2e {

class OnDesktop : public testing::Test {
  protected:
    // The main window's title (the program's name and version, after the map's folder and the
    // scale when the map is not at 1:1) and outer size, frame included, as designed.
    static constexpr const char* kMainTitle = "Tessaview [0-9][0-9.]*$";
    static constexpr const char* kClass = "^tessaview$";
    static constexpr int kOuterWidth = 710;
    static constexpr int kOuterHeight = 515;

    void SetUp() override;
    void TearDown() override;

    // The window's frame as the window manager reports it: left, right, top, bottom.
    std::vector<int> FrameExtents(WindowId window) const;
    // The window with its frame, on the screen.
    ScreenRect Outer(WindowId window) const;

    // Opens a map as the user does: Ctrl+O, the tile's path typed into the dialog, Enter.
    void OpenMap(const std::string& tile);
    // Types a file name into the file dialog that has the keyboard, and Enter.
    void EnterFileName(WindowId dialog, const std::string& name);
    // Clicks the title of the main window's menu at position `index` (from 0); the menu's window.
    WindowId OpenMenu(int index);
    // Opens that menu and clicks the item at `item` of its `items`, all of one height.
    void ChooseFromMenu(int index, int item, int items);
    // Файл → Выход, from the keyboard once the menu is open: Up from no item is the last one.
    void ChooseExit();

    // The main window's client area (the window less its menu bar) as the screen shows it.
    Bitmap ClientArea() const;
    // The client area erased: the background colour all over.
    Bitmap Erased() const;
    // Waits until the client area shows expected; "" then, or where it differs at the bound,
    // with both pictures kept under the build tree's e2e artefacts for a look.
    std::string WaitForClientArea(const Bitmap& expected, const std::string& step) const;
    // The test's folder under the build tree's e2e artefacts, made if need be.
    std::string Artefacts() const;

    // Variables for the program on top of the desktop's, set before SetUp.
    Environment programEnv_;

    test::TempDir work_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Process> program_;
    WindowId main_ = 0;
    int menuHeight_ = 0;
    uint32_t background_ = 0;
};

}  // namespace tv::e2e
