// A Wayland desktop for the end-to-end tests: weston with its headless backend and its pixman
// renderer, on a socket of its own in a private runtime directory, started here and stopped with
// this object; and its screen, as weston-screenshooter takes it (weston runs with --debug, which
// lets any client take the screen).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "process.h"

namespace tv::e2e {

class WaylandDesktop {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;
    // The screen's colour where no window is: the desktop has no wallpaper and no panel.
    static constexpr uint32_t kDesktopColour = 0x204060;

    // Starts weston with its settings, socket and log in workDir (which ends in a separator).
    // Throws when a tool is missing, naming the Debian package that scripts/setup.sh installs it
    // from, or when weston does not come up.
    explicit WaylandDesktop(const std::string& workDir);

    // The variables that put a program on this desktop.
    const Environment& Env() const { return env_; }

    // The whole screen as the compositor shows it.
    Bitmap Screenshot();

  private:
    std::string workDir_;
    Environment env_;
    std::unique_ptr<Process> compositor_;
    int shots_ = 0;
};

}  // namespace tv::e2e
