// Puts the tile list into tile-number order, reporting progress as it goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "catalogue/tile_list.h"

namespace tv {

using ProgressFn = std::function<void(int percent)>;

// Orders the whole list by tile number exactly as a bubble sort would with its passes
// a = count down to 2: stable, equal numbers keeping their order. After each pass it reports
// OrderingProgress(a, count). Each entry's number is converted once, every entry's, so a name
// that does not convert always fails: it throws EConvertError with the list left as the first
// pass leaves it at that name.
void OrderTiles(TileList& files, const ProgressFn& progress);

// The progress value after the pass with bound a: 100 minus a / (count / 100) rounded to the
// nearest integer, halves to even.
int OrderingProgress(int32_t a, size_t count);

}  // namespace tv
