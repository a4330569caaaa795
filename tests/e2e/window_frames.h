// What a window's frame offers the user, as the window manager reports it.
#pragma once

#include "desktop.h"

namespace tv::e2e {

enum class Resizing { kFixed, kResizable };

// Expects a frame with a close button but nothing to minimise or maximise (the window manager's
// allowed actions, and the Motif hints the program asks them with), resizable or not.
void ExpectCloseOnlyFrame(const Desktop& desktop, WindowId window, Resizing resizing);

// Expects upper to stand above lower in the window manager's stack.
void ExpectAbove(const Desktop& desktop, WindowId upper, WindowId lower);

}  // namespace tv::e2e
