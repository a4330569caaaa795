// A map as the window holds it after opening TILE: its directory's tile files in name order,
// then ordered and measured.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/loaded_map.h"

namespace tv::cli {

// Reads the map of TILE: the directory TILE is in, or TILE itself when it is a directory, at the
// width its numbers give. With no list to keep, a directory that cannot be opened or holds no
// tiles is an error here.
LoadedMap OpenMap(const std::string& tile);

// The directory OpenMap reads for TILE, absolute and ending in a separator. Throws Error in our
// own words when the current directory cannot be found.
std::string MapDirectory(const std::string& tile);

// path made absolute from the current directory, as the open dialog hands paths over. Only the
// text is joined: ".." after a symbolic link stays for the system to resolve, as the link
// target's parent. Throws Error in our own words when the current directory cannot be found.
std::string Absolute(const std::string& path);

}  // namespace tv::cli
