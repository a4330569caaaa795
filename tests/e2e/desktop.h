// A desktop for the end-to-end tests: a virtual X server (Xvfb) with a window manager (openbox),
// both started here and stopped with this object, and what a user does and sees there: keys and
// clicks, windows, their frames and their pixels, through xdotool, xprop, xwininfo and xwd.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "process.h"

namespace tv::e2e {

using WindowId = unsigned long;

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Checks condition every 50 ms until it holds or bound has passed; whether it held.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds bound = kPatience);

class Desktop {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;

    // Starts the X server on a free display, then the window manager, with their logs and
    // settings in workDir (which ends in a separator). Throws when a tool is missing, naming the
    // script that installs it, or when either does not come up.
    explicit Desktop(const std::string& workDir);

    // The variables that put a program on this desktop.
    const Environment& Env() const { return env_; }

    // The visible windows whose title matches an extended regular expression.
    std::vector<WindowId> Windows(const std::string& titlePattern) const;
    // The visible windows whose class (WM_CLASS) matches one, menus included.
    std::vector<WindowId> WindowsOfClass(const std::string& classPattern) const;
    // Waits for the first such window.
    WindowId WaitForWindow(const std::string& titlePattern) const;
    // Waits until the window with the keyboard focus has a title that matches.
    WindowId WaitForActiveWindow(const std::string& titlePattern) const;
    std::string Title(WindowId window) const;
    // Whether the window is on screen.
    bool Viewable(WindowId window) const;
    // The window's inside on the screen, its frame left out.
    ScreenRect Geometry(WindowId window) const;
    // A property's values as xprop prints them (numbers, atom and window names); empty when the
    // window has no such property.
    std::vector<std::string> Property(WindowId window, const std::string& name) const;
    std::vector<std::string> RootProperty(const std::string& name) const;
    // The managed windows from the bottom of the stack to its top.
    std::vector<WindowId> Stacking() const;
    // The window's pixels, as the X server holds them.
    Bitmap Capture(WindowId window) const;
    // The whole screen's, for a look after a failure.
    Bitmap Screenshot() const;

    // Presses keys as xdotool names them ("ctrl+o", "Return"), one after another.
    void Keys(const std::vector<std::string>& keys) const;
    // Types text at a typist's speed.
    void Type(const std::string& text) const;
    void Click(int x, int y) const;
    // The pointer and its buttons one at a time, as a hand works them: moved to (x, y) on the
    // screen, a button held down or let go there (1 the left, 4 and 5 the wheel's notches away
    // from and towards the user, 6 and 7 its tilt to the left and the right), a button clicked
    // while a key ("shift") is held, or none.
    void MovePointer(int x, int y) const;
    void PressButton(int button) const;
    void ReleaseButton(int button) const;
    void ClickButton(int button, const std::string& holding = {}) const;
    // Moves the window, frame and all, to (x, y) on the screen and waits until it is there.
    void Move(WindowId window, int x, int y) const;
    // Presses the left button at (fromX, fromY), moves the pointer to (toX, toY) in steps and
    // lets go there.
    void Drag(int fromX, int fromY, int toX, int toY) const;
    // Moves the pointer to the screen's corner, off every window, so that it covers no picture.
    void MovePointerAway() const;

  private:
    // xdotool's search for visible windows by "--name" or "--class".
    std::vector<WindowId> Search(const std::string& what, const std::string& pattern) const;
    // Runs xwd with args and reads its picture.
    Bitmap Dump(const Args& xwd) const;
    // xdotool's words that bring the pointer to (x, y) on the screen and wait until it is there;
    // only "xdotool" when it is there already.
    Args PointerTo(int x, int y) const;
    // Runs an X tool on this display; its output. Throws with its error output when it fails.
    std::string Tool(const Args& args) const;

    // Starts the server and the window manager; what went wrong, or nothing.
    std::string Start(const std::string& workDir);

    Environment env_;
    // Declared in starting order: destroyed, and so stopped, the other way round.
    std::unique_ptr<Process> server_;
    std::unique_ptr<Process> windowManager_;
};

}  // namespace tv::e2e
