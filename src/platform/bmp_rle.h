// Decodes run-length encoded BMP pixels (BI_RLE8 and BI_RLE4) into a bitmap.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap.h"
#include "bmp_header.h"
#include "bmp_palette.h"

namespace tv {

// bitmap is already layout's size and black. Pixels the data never sets stay black; runs past the
// right edge are cut off there; the data may end anywhere.
void DecodeBmpRle(std::span<const uint8_t> file, const BmpLayout& layout, const BmpPalette& palette,
                  Bitmap& bitmap);

}  // namespace tv
