// A Wayland desktop for the end-to-end tests: weston with its pixman renderer, on a socket of its
// own in a private runtime directory, started here and stopped with this object; and its screen,
// as weston-screenshooter takes it (weston runs with --debug, which lets any client take the
// screen). Headless, weston has no keyboard and no pointer at all: to give the program keys,
// weston runs instead as a window filling an X desktop's screen, whose keys and pointer it passes
// on to its own windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "process.h"

namespace tv::e2e {

class Desktop;

class WaylandDesktop {
  public:
    // The screen's size headless, and on an X desktop, where weston's window and its frame fit
    // the X screen.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;
    static constexpr int kNestedWidth = 1024;
    static constexpr int kNestedHeight = 768;
    // The screen's colour where no window is: the desktop has no wallpaper and no panel.
    static constexpr uint32_t kDesktopColour = 0x204060;

    // Starts weston headless, with its settings, socket and log in workDir (which ends in a
    // separator). Throws when a tool is missing, naming the Debian package that scripts/setup.sh
    // installs it from, or when weston does not come up.
    explicit WaylandDesktop(const std::string& workDir);
    // Starts weston as a window on host's screen and waits until it has the keyboard there: the
    // keys xdotool gives host reach the window weston gives them to. weston's pointer rests in
    // its screen's last corner, which no window there reaches, out of the screenshots' way.
    WaylandDesktop(const std::string& workDir, const Desktop& host);

    // The variables that put a program on this desktop.
    const Environment& Env() const { return env_; }

    // The whole screen as the compositor shows it.
    Bitmap Screenshot();

  private:
    // Starts weston with backend's arguments and env on top of its own.
    void Start(const Args& backend, const Environment& env);

    std::string workDir_;
    Environment env_;
    std::unique_ptr<Process> compositor_;
    int shots_ = 0;
};

}  // namespace tv::e2e
