// Drawing on a Bitmap: a brush colour, filled rectangles and opaque copies of bitmaps, all
// clipped to the bitmap. Coordinates are 64-bit, so that a grid far larger than any picture can
// place a cell anywhere without wrapping; only the part inside the bitmap is ever touched.
#pragma once

#include <algorithm>
#include <cstdint>

#include "bitmap.h"

namespace tv {

class Canvas {
  public:
    // Draws on target; canvas point (x, y) is pixel (x - originX, y - originY) of the target.
    explicit Canvas(Bitmap& target, int64_t originX = 0, int64_t originY = 0);

    void SetBrushColor(uint32_t colour) { brush_ = colour; }

    // Fills the pixels from (x1, y1) to (x2 - 1, y2 - 1) with the brush colour. The platform's
    // rectangle also outlines them with its default pen, which is black: for the grid's cells,
    // painted with a black brush, that changes nothing, so no outline is drawn. Erasing with the
    // background colour is a plain fill.
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    // Copies picture at its own size with its top-left corner at (x, y), opaque.
    void Draw(int64_t x, int64_t y, const Bitmap& picture);

    // A half-open rectangle: left <= x < right, top <= y < bottom.
    struct Rect {
        int64_t left = 0;
        int64_t top = 0;
        int64_t right = 0;
        int64_t bottom = 0;

        bool Empty() const { return left >= right || top >= bottom; }
        Rect Intersected(const Rect& other) const {
            return {std::max(left, other.left), std::max(top, other.top),
                    std::min(right, other.right), std::min(bottom, other.bottom)};
        }
    };

    // The target's pixels in canvas coordinates: all that drawing can reach.
    Rect Extent() const {
        return {originX_, originY_, originX_ + bounds_.right, originY_ + bounds_.bottom};
    }

  private:
    Bitmap& target_;
    int64_t originX_;
    int64_t originY_;
    Rect bounds_;                // the target's pixels
    uint32_t brush_ = 0xFFFFFF;  // the platform's default brush is white
};

}  // namespace tv
