/*
 * Draws on the target by subtracting the origin from canvas coordinates and clipping to the
 * target's bounds in 64 bits. Only the clipped area is touched, so the narrowing casts to int see
 * only values within the bitmap.
 */
#include "canvas.h"

#include <algorithm>
#include <cstring>

namespace tv {

Canvas::Canvas(Bitmap& target, int64_t originX, int64_t originY)
    : target_(target),
      originX_(originX),
      originY_(originY),
      bounds_{0, 0, target.Width(), target.Height()} {}

void Canvas::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const Rect area =
        bounds_.Intersected({x1 - originX_, y1 - originY_, x2 - originX_, y2 - originY_});
    if (area.Empty()) return;
    for (int64_t y = area.top; y < area.bottom; ++y) {
        uint32_t* row = target_.Row(static_cast<int>(y));
        std::fill(row + area.left, row + area.right, brush_);
    }
}

void Canvas::Draw(int64_t x, int64_t y, const Bitmap& picture) {
    const int64_t left = x - originX_;
    const int64_t top = y - originY_;
    const Rect area =
        bounds_.Intersected({left, top, left + picture.Width(), top + picture.Height()});
    if (area.Empty()) return;
    const auto width = static_cast<size_t>(area.right - area.left);
    for (int64_t row = area.top; row < area.bottom; ++row) {
        // When clipping cuts off the left, the copy starts inside the picture: with left = -3,
        // area.left is 0 and from begins at picture column 3.
        const uint32_t* from = picture.Row(static_cast<int>(row - top)) + (area.left - left);
        std::memcpy(target_.Row(static_cast<int>(row)) + area.left, from, width * sizeof(uint32_t));
    }
}

}  // namespace tv
