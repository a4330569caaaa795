// Real pictures large enough for maps of hundreds of tiles: the middle 2560 x 1280 pixels of
// several of Debian's GNOME backgrounds (40 x 40 cells each), made at build time
// (tests/CMakeLists.txt).
#pragma once

#include <map>
#include <string>

#include "platform/bitmap.h"
#include "platform/bmp_reader.h"

namespace tv::test {

// The backgrounds there are: smooth shapes, glitter, a drawing, a flat colour with icons, dots,
// a pattern of curves and two woods of fine stripes.
inline constexpr const char* kBackgrounds[] = {"adwaita-d",  "grid-l",    "licorice-l", "pixels-l",
                                               "symbolic-l", "truchet-l", "wood-d",     "wood-l"};

inline const Bitmap& Background(const std::string& name) {
    static std::map<std::string, Bitmap> read;
    Bitmap& picture = read[name];
    if (picture.Empty()) BmpReader().Load(TESSAVIEW_BACKGROUNDS "/" + name + ".bmp", picture);
    return picture;
}

}  // namespace tv::test
