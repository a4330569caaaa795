// The tile list and the scan that fills it from the open dialog's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Full paths of the tile files; the list's entry i (counted from 1) is element i - 1.
using TileList = std::vector<std::string>;

// The open dialog's comma-separated text for one chosen path: the path in double quotes, inner
// quotes doubled, exactly when it holds a blank, a control character, a double quote or a comma.
std::string DialogText(std::string_view path);

// The one path held by the dialog's text: enclosing quotes removed, doubled quotes made single.
std::string PathFromDialogText(std::string_view text);

struct TileScan {
    std::string number;     // the chosen file's tile-number text
    std::string fileName;   // the chosen file's name
    std::string directory;  // the chosen directory, ending in a separator (empty: current one)
    TileList files;         // every ".bmp" entry of the directory, joined to it, in name order
    int openError = 0;      // errno when the directory could not be opened; files is then empty
};

// Reads the chosen path out of the dialog's text and lists its directory. The chosen file need
// not exist. When nothing matches, or the directory cannot be opened, files is empty and the
// window keeps the list it had. Throws EDirReadError when the listing breaks off.
TileScan ScanTiles(std::string_view dialogText);

}  // namespace tv
