// The program-wide state of the main window: the open map, the view offsets and the window's
// loaded flag.
#pragma once

#include <cstdint>

#include "drawing/loaded_map.h"

struct MapState : tv::LoadedMap {
    int32_t RowCount = 0;
    int32_t ShiftX = 0;
    int32_t ShiftY = 0;
    int Tag = 0;  // 1 once a list has been arranged: the view draws from then on
};
