// The grid's width, inferred from the ordered list, and its height rule.
#pragma once

#include <cstdint>

#include "catalogue/tile_list.h"

namespace tv {

// The number of the first entry whose number does not end in "0" subtracted from that of the
// next entry ending in the same digit: the two are taken to stand one row apart. Gives 0 when
// either search runs past the end of the list, or when the difference does not fit 32 bits.
// Throws EConvertError when one of the two numbers does not convert.
int32_t InferColCount(const TileList& files);

// The tile number of the last entry divided by colCount, truncated toward zero; 0 for an empty
// list. Throws EConvertError for a last entry that does not convert, then EDivByZero for a zero
// width. A quotient beyond 32 bits (only INT32_MIN / -1) is held at INT32_MAX.
int32_t HeightRule(const TileList& files, int32_t colCount);

}  // namespace tv
