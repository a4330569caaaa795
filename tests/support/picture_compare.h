// Pictures compared in tests: whether two are the same, and where they first differ, for the
// failure's message.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/bitmap.h"

namespace tv::test {

inline bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + static_cast<size_t>(a.Width()) * a.Height(), b.Data());
}

// Where shown differs from expected first, and in how many pixels; "" when they are the same.
inline std::string Difference(const Bitmap& shown, const Bitmap& expected) {
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
        return "size " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height()) +
               " for " + std::to_string(expected.Width()) + "x" + std::to_string(expected.Height());
    std::string first;
    long count = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (shown.Pixel(x, y) == expected.Pixel(x, y)) continue;
            if (count++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel %d, %d: %06X for %06X", x, y,
                              shown.Pixel(x, y), expected.Pixel(x, y));
                first = text;
            }
        }
    }
    return count == 0 ? "" : first + " (" + std::to_string(count) + " pixels differ)";
}

}  // namespace tv::test
