// Decodes run-length encoded BMP pixels (BI_RLE8 and BI_RLE4) into a bitmap, reading the data as
// a stream in chunks and no further than the wanted rows and a valid encoding's length need.
#pragma once

#include <cstdint>

#include "bmp_bytes.h"
#include "bmp_header.h"
#include "bmp_palette.h"
#include "bmp_reader.h"
#include "platform/bitmap.h"

namespace tv {

// Decodes the pixels of part, which lies inside the picture, into bitmap, which is already
// part's size and black. Pixels the data never sets stay black; runs past the right edge are cut
// off there; the data may end anywhere.
void DecodeBmpRle(BmpBytes& file, const BmpLayout& layout, const BmpPalette& palette,
                  const BmpRect& part, Bitmap& bitmap);

}  // namespace tv
