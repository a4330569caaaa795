// Decodes uncompressed BMP pixel rows (1 to 32 bits per pixel) straight into a bitmap's rows.
#pragma once

#include <cstdint>
#include <span>

#include "bitmap.h"
#include "bmp_header.h"
#include "bmp_palette.h"

namespace tv {

// bitmap is already layout's size and black: rows and pixels that the file does not hold stay so.
void DecodeBmpRows(std::span<const uint8_t> file, const BmpLayout& layout,
                   const BmpPalette& palette, Bitmap& bitmap);

}  // namespace tv
