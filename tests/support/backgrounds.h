// Real pictures large enough for maps of hundreds of tiles: the middle 2560 x 1280 pixels of
// several of Debian's GNOME backgrounds (40 x 40 cells each), made at build time
// (tests/CMakeLists.txt).
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"
#include "support/tile_files.h"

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

// Writes into directory the tiles of a map colCount cells wide cut from picture, numbered from 1 to
// count but those in holes, named "t1" and four digits (t10001.bmp): tile n shows the picture's
// 64 x 32 pixels at ((n - 1) % colCount * 64, (n - 1) / colCount * 32).
inline void WriteRealMap(const std::string& directory, const Bitmap& picture, int32_t colCount,
                         int32_t count, const std::set<int32_t>& holes = {}) {
    if (colCount * 64 > picture.Width() ||
        (count + colCount - 1) / colCount * 32 > picture.Height())
        throw std::invalid_argument("WriteRealMap: the map is larger than the picture");
    Bitmap tile(64, 32);
    for (int32_t n = 1; n <= count; ++n) {
        if (holes.contains(n)) continue;
        const int left = (n - 1) % colCount * 64, top = (n - 1) / colCount * 32;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) tile.Row(y)[x] = picture.Pixel(left + x, top + y);
        char name[32];
        std::snprintf(name, sizeof name, "t1%04d.bmp", n);
        WriteTile(directory + name, tile);
    }
}

// The same cut from a background.
inline void WriteRealMap(const std::string& directory, const std::string& background,
                         int32_t colCount, int32_t count, const std::set<int32_t>& holes = {}) {
    WriteRealMap(directory, Background(background), colCount, count, holes);
}

}  // namespace tv::test
