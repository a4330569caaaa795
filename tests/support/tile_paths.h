// Tile paths for the catalogue's tests, made from the tile-number texts they should give.
#pragma once

#include <string>
#include <vector>

#include "catalogue/tile_list.h"

namespace tv::test {

// "/map/t1" + text + ".bmp" for each text: the "1" only starts the number, so "42" gives tile 42
// and "_2" a name whose number does not convert.
inline TileList TilePaths(const std::vector<std::string>& numbers) {
    TileList files;
    for (const auto& n : numbers) files.push_back("/map/t1" + n + ".bmp");
    return files;
}

}  // namespace tv::test
