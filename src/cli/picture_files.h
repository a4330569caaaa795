// The picture files of one call, looked at before any map is read or written: maps exported at
// the same time must not write the same file, nor one that another map reads as a tile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv::cli {

// The refusal of OUT's name, or an empty text: a name whose extension (after the last dot of its
// last part, in any letter case) is none of .bmp, .png, .html and .htm. A name without one is a
// BMP file.
std::string PictureTypeRefusal(std::string_view out);

struct Pair {
    std::string tile;  // TILE as given
    std::string out;   // OUT as given; "-" is standard output, which no file is
};

// The first mistake among the pairs, or an empty text: an OUT that is the same file as an OUT
// before it, that is one of the tile files of a map of the call (its own included), or that
// would be one: a new BMP file in a folder that another pair's map reads. Files
// are compared as the system finds them: an existing file by its device and inode, so that links
// and hard links to it are the same file; one to be created by its directory, resolved, and its
// name, after the links at the end that lead there. Reads the maps' directories, on up to jobs
// threads; one that cannot be read counts no tiles here (its export reports it).
std::string SharedFileRefusal(const std::vector<Pair>& pairs, unsigned jobs);

}  // namespace tv::cli
