// Reads the X Window Dump format that xwd writes: a window's pixels as the X server holds them.
#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace tv::e2e {

// The picture of an xwd file of a true-colour window, as 0x00RRGGBB pixels. Throws
// std::runtime_error for a file it does not read.
Bitmap ReadXwd(std::string_view file);

}  // namespace tv::e2e
