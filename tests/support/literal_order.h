// The tile ordering written out literally, pass by pass, with a fresh conversion at every
// comparison: the reference that the fast ordering must equal, and the benchmark's baseline.
#pragma once

#include <cmath>
#include <utility>

#include "catalogue/ordering.h"
#include "catalogue/tile_number.h"

namespace tv::test {

// Passes a = count down to 2, each comparing entries k and k + 1 for k = 1 .. a - 1 (numbered
// from 1), swapping on strictly greater, then reporting a progress value. A lone entry, which no
// pass compares, is converted all the same: every name of a list must convert.
inline void LiteralOrder(TileList& files, const ProgressFn& progress) {
    const int count = static_cast<int>(files.size());
    if (count == 1) TileNumber(files[0]);
    for (int a = count; a >= 2; --a) {
        for (int k = 1; k <= a - 1; ++k) {
            if (TileNumber(files[k - 1]) > TileNumber(files[k])) std::swap(files[k - 1], files[k]);
        }
        progress(100 - static_cast<int>(std::rint(a / (count / 100.0))));
    }
}

}  // namespace tv::test
