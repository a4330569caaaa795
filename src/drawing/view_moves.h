// Moving the view besides the arrow keys: the wheel, a drag and the page keys. Each ends in the
// keys' own commands or stays within the offsets the keys can reach.
#pragma once

#include <cstdint>

#include "drawing/view.h"

namespace tv {

// The offsets the arrow keys reach from the centre (0, 0), 192 pixels a press while each key's
// condition holds, for a grid of colCount columns and the stored rowCount in a surface of
// width x height: Left and Up stop at 0, Right and Down at the last step their conditions let
// through (0 when there is no more of the grid that way).
struct ShiftRange {
    int32_t minX = 0, maxX = 0;
    int32_t minY = 0, maxY = 0;
};

ShiftRange KeyReach(int32_t colCount, int32_t rowCount, int width, int height);
// The same for the grid shown at any scale (see GridAt).
ShiftRange KeyReach(const GridSpan& grid, int width, int height);

// offsets moved by (dx, dy) pixels, held within reach. An offset that lies outside it already
// (the menu's commands have no limits) is not held back there: it may move towards the range,
// never further away.
ViewOffsets MovedWithin(const ViewOffsets& offsets, int64_t dx, int64_t dy,
                        const ShiftRange& reach);

// offsets held within reach, however far outside it they lie: where a click in the overview puts
// the view.
ViewOffsets Clamped(const ViewOffsets& offsets, const ShiftRange& reach);

// Page Down and Up move the picture by the surface's height in whole rows of cells; with Shift,
// Page Down moves it as Right does and Page Up as Left, by its width in whole columns.
enum class PageMove { kUp, kDown, kLeft, kRight };

ViewOffsets Paged(PageMove move, const ViewOffsets& offsets, const ShiftRange& reach, int width,
                  int height);

// The whole notches of the wheel that a turn completes, in the keys' directions: up (negative:
// down) and left (negative: right).
struct WheelNotches {
    int up = 0;
    int left = 0;
};

// Turns of the mouse wheel as the window system reports them: 120 units a notch, positive when
// the vertical wheel turns away from the user or the horizontal one to the left. A
// high-resolution wheel or a touchpad sends a notch in several small steps: they are added up,
// and each whole notch counts once; what is left over waits for the next turn the same way, and
// a turn the other way starts afresh.
class Wheel {
  public:
    // With shift, the vertical wheel moves left and right, as browsers scroll: away from the
    // user is left.
    WheelNotches Turn(int horizontal, int vertical, bool shift);

  private:
    // The units of a turn not yet made into a whole notch.
    class Axis {
      public:
        int Add(int64_t units);

      private:
        int64_t pending_ = 0;  // within a notch of 0, of the last turn's sign
    };

    Axis up_;
    Axis left_;
};

}  // namespace tv
