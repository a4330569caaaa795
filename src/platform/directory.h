// Directory enumeration for the tile scan.
#pragma once

#include <string>
#include <vector>

namespace tv {

// The names of every entry of directory (files, sub-directories, links, hidden entries; never
// "." or "..") whose name ends in ".bmp" in any letter case, in ascending name order: A-Z folded
// to a-z, ties broken by the raw bytes. A directory that cannot be read lists nothing.
std::vector<std::string> ListBmpEntries(const std::string& directory);

// Name order of the listing: A-Z folded to a-z, ties broken by the raw bytes.
bool NameLess(const std::string& a, const std::string& b);

}  // namespace tv
