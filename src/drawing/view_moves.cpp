#include "view_moves.h"

#include <algorithm>
#include <limits>

#include "drawing/grid_walk.h"

namespace tv {

namespace {

constexpr int kNotch = 120;  // units of a wheel notch: the window system's angle in 1/8 degree

// The lowest offset that presses of a key reach from 0, each taking kScrollStep off while the
// offset is still above threshold: the presses stop at the first step at or below it. Moving
// saturates at the 32-bit range's end, where the keys stop too.
int32_t LowestStep(int64_t threshold) {
    if (threshold >= 0) return 0;
    const int64_t presses = (-threshold + kScrollStep - 1) / kScrollStep;
    return static_cast<int32_t>(
        std::max<int64_t>(-presses * kScrollStep, std::numeric_limits<int32_t>::min()));
}

int32_t MovedWithin(int32_t shift, int64_t delta, int32_t low, int32_t high) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{shift} + delta, std::min(low, shift), std::max(high, shift)));
}

}  // namespace

ShiftRange KeyReach(int32_t colCount, int32_t rowCount, int width, int height) {
    return KeyReach(GridAt(colCount, rowCount), width, height);
}

ShiftRange KeyReach(const GridSpan& grid, int width, int height) {
    // The conditions of Right and Down (KeyCommand) as thresholds on the offsets: Right acts while
    // shiftX > width + 64 - grid.width, Down while shiftY > height - 256 - grid.height. Left
    // and Up act only below -128 and -64, so no press takes an offset above 0.
    const int64_t right = int64_t{width} + kCellWidth - grid.width;
    const int64_t down = int64_t{height} - 8 * kCellHeight - grid.height;
    return {LowestStep(right), 0, LowestStep(down), 0};
}

ViewOffsets MovedWithin(const ViewOffsets& offsets, int64_t dx, int64_t dy,
                        const ShiftRange& reach) {
    return {MovedWithin(offsets.shiftX, dx, reach.minX, reach.maxX),
            MovedWithin(offsets.shiftY, dy, reach.minY, reach.maxY)};
}

ViewOffsets Clamped(const ViewOffsets& offsets, const ShiftRange& reach) {
    return {std::clamp(offsets.shiftX, reach.minX, reach.maxX),
            std::clamp(offsets.shiftY, reach.minY, reach.maxY)};
}

ViewOffsets Paged(PageMove move, const ViewOffsets& offsets, const ShiftRange& reach, int width,
                  int height) {
    const int64_t rows = int64_t{height} / kCellHeight * kCellHeight;
    const int64_t columns = int64_t{width} / kCellWidth * kCellWidth;
    switch (move) {
        case PageMove::kUp:
            return MovedWithin(offsets, 0, rows, reach);
        case PageMove::kDown:
            return MovedWithin(offsets, 0, -rows, reach);
        case PageMove::kLeft:
            return MovedWithin(offsets, columns, 0, reach);
        case PageMove::kRight:
            return MovedWithin(offsets, -columns, 0, reach);
    }
    return offsets;
}

WheelNotches Wheel::Turn(int horizontal, int vertical, bool shift) {
    if (shift) return {0, left_.Add(int64_t{horizontal} + vertical)};
    return {up_.Add(vertical), left_.Add(horizontal)};
}

int Wheel::Axis::Add(int64_t units) {
    if (units == 0) return 0;
    if ((pending_ < 0 && units > 0) || (pending_ > 0 && units < 0)) pending_ = 0;
    pending_ += units;
    const int64_t notches = pending_ / kNotch;
    pending_ -= notches * kNotch;
    return static_cast<int>(notches);
}

}  // namespace tv
