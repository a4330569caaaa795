// A picture scaled down by a power of two as written out, for checking the pyramid and the view
// below 1:1 against: each pixel the exact mean of its block.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/bitmap.h"

namespace tv::test {

// Level `level` of picture: each pixel the mean of the 2^level x 2^level block it covers, black
// beyond the picture, rounded half up.
inline Bitmap BlockMeans(const Bitmap& picture, int level) {
    const int side = 1 << level;
    const uint64_t area = uint64_t{1} << (2 * level);
    Bitmap means((picture.Width() + side - 1) / side, (picture.Height() + side - 1) / side);
    for (int y = 0; y < means.Height(); ++y) {
        for (int x = 0; x < means.Width(); ++x) {
            uint64_t sums[3] = {};
            for (int py = y * side; py < std::min(picture.Height(), (y + 1) * side); ++py)
                for (int px = x * side; px < std::min(picture.Width(), (x + 1) * side); ++px)
                    for (int c = 0; c < 3; ++c)
                        sums[c] += picture.Pixel(px, py) >> (16 - 8 * c) & 0xFF;
            uint32_t pixel = 0;
            for (const uint64_t sum : sums) pixel = pixel << 8 | (sum + area / 2) / area;
            means.Row(y)[x] = static_cast<uint32_t>(pixel);
        }
    }
    return means;
}

}  // namespace tv::test
