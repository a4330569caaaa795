/*
 * Converts between the main view's offsets and the export picture's pixels: the rectangle a
 * surface shows, and the offsets that centre the surface on a given pixel.
 */
#include "overview.h"

#include <algorithm>
#include <limits>

namespace tv {

MapArea ShownArea(const ViewOffsets& offsets, int width, int height) {
    return {-int64_t{kCellWidth} - offsets.shiftX, -int64_t{kCellHeight} - offsets.shiftY, width,
            height};
}

ViewOffsets CentredOn(int64_t x, int64_t y, int width, int height) {
    const auto shift = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    // Solves width / 2 = x + kCellWidth + shiftX for shiftX, and likewise for y; on a very large
    // map the result can pass 32 bits, so it is clamped.
    return {shift(width / 2 - kCellWidth - x), shift(height / 2 - kCellHeight - y)};
}

}  // namespace tv
