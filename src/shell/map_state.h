// The program-wide state of the main window: the tile list, the grid's shape, the view offsets
// and the window's loaded flag.
#pragma once

#include <cstdint>

#include "catalogue/tile_list.h"
#include "catalogue/tile_number.h"

struct MapState {
    tv::TileList Files;
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    int32_t ShiftX = 0;
    int32_t ShiftY = 0;
    int Tag = 0;  // 1 once a list has been arranged: the view draws from then on

    int32_t FileCount() const { return static_cast<int32_t>(Files.size()); }

    // Each entry's tile number, converted once per list rather than at every walk. Whoever
    // changes Files calls FilesChanged.
    const tv::TileNumberList& Numbers() {
        if (numbersStale_) {
            numbers_ = tv::ConvertTileNumbers(Files);
            numbersStale_ = false;
        }
        return numbers_;
    }
    void FilesChanged() { numbersStale_ = true; }

  private:
    tv::TileNumberList numbers_;
    bool numbersStale_ = false;
};
