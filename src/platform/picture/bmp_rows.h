// Decodes uncompressed BMP pixel rows (1 to 32 bits per pixel) straight into a bitmap's rows,
// reading only the rows, and the bytes of each row, that the wanted pixels lie in.
#pragma once

#include <cstdint>

#include "bmp_bytes.h"
#include "bmp_header.h"
#include "bmp_palette.h"
#include "bmp_reader.h"
#include "platform/bitmap.h"

namespace tv {

// Decodes the pixels of part, which lies inside the picture, into bitmap, which is already
// part's size and black: pixels that the file does not hold stay so.
void DecodeBmpRows(BmpBytes& file, const BmpLayout& layout, const BmpPalette& palette,
                   const BmpRect& part, Bitmap& bitmap);

}  // namespace tv
