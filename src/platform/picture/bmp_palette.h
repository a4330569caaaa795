// The colour table of a paletted BMP, always 256 entries, so that no pixel index can read past it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bmp_header.h"

namespace tv {

using BmpPalette = std::array<uint32_t, 256>;

// Reads the entries that layout found in the file; every other entry is black.
void ReadBmpPalette(std::span<const uint8_t> file, const BmpLayout& layout, BmpPalette& palette);

}  // namespace tv
