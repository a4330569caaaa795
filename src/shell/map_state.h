// The program-wide state of the main window: the tile list, the grid's shape, the view offsets
// and the window's loaded flag.
#pragma once

#include <cstdint>

#include "catalogue/numbered_tiles.h"

struct MapState {
    tv::NumberedTiles Files;  // with each entry's number, converted once per list
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    int32_t ShiftX = 0;
    int32_t ShiftY = 0;
    int Tag = 0;  // 1 once a list has been arranged: the view draws from then on

    int32_t FileCount() const { return static_cast<int32_t>(Files.Size()); }
};
