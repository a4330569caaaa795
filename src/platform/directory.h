// Directory enumeration for the tile scan.
#pragma once

#include <string>
#include <vector>

namespace tv {

// The ".bmp" entries of a directory, or why it could not be opened.
struct BmpListing {
    std::vector<std::string> names;
    int openError = 0;  // errno when the directory could not be opened; names is then empty
};

// The names of every entry of directory (files, sub-directories, links, hidden entries; never
// "." or "..") whose name ends in ".bmp" in any letter case, in ascending name order: A-Z folded
// to a-z, ties broken by the raw bytes; "" is the current directory. A directory that cannot
// be opened lists nothing and says why; a listing that breaks off throws EDirReadError, never a
// shorter list.
BmpListing ListBmpEntries(const std::string& directory);

// Name order of the listing: A-Z folded to a-z, ties broken by the raw bytes.
bool NameLess(const std::string& a, const std::string& b);

}  // namespace tv
