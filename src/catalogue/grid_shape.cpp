/*
 * Derives the grid's shape from the ordered tile list: its width from the gap between two entries
 * whose numbers share a last digit, and its row count from the last entry's number divided by that
 * width.
 */
#include "grid_shape.h"

#include <limits>

#include "catalogue/tile_number.h"
#include "platform/errors.h"

namespace tv {

int32_t InferColCount(const TileList& files) {
    size_t i = 0;
    while (i < files.size() && LastTileDigit(files[i]) == '0') ++i;
    if (i >= files.size()) return 0;
    const char digit = LastTileDigit(files[i]);
    size_t j = i + 1;
    while (j < files.size() && LastTileDigit(files[j]) != digit) ++j;
    if (j >= files.size()) return 0;
    // With numbers 10, 11, 12, ..., 21, the skip stops at 11, the search stops at 21, and the
    // width comes out as 10.
    const int64_t upper = TileNumber(files[j]);
    const int64_t width = upper - TileNumber(files[i]);
    if (width < std::numeric_limits<int32_t>::min() || width > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(width);
}

int32_t HeightRule(const TileList& files, int32_t colCount) {
    if (files.empty()) return 0;
    const int64_t last = TileNumber(files.back());
    if (colCount == 0) throw EDivByZero();
    const int64_t rows = last / colCount;
    return rows > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(rows);
}

}  // namespace tv
