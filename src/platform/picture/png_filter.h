// PNG row filters on rows of our pixels (0x00RRGGBB, the top byte 0 as Bitmap has it), written as
// the format's 8-bit red, green and blue: each row takes the filter whose output has the smallest
// sum of absolute values (as signed bytes), the first of equals, the choice libpng makes, which
// compresses best on photographs and costs little on flat colour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv::png {

// The filter types, as the byte before each filtered row gives them.
enum FilterType : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// The filter for row, width pixels under up (all black above the picture's first row).
FilterType ChooseFilter(const uint32_t* up, const uint32_t* row, size_t width);

// Pixels begin .. end - 1 of row filtered by filter, 3 bytes each (red, green, blue) into out.
void ApplyFilter(FilterType filter, const uint32_t* up, const uint32_t* row, size_t begin,
                 size_t end, uint8_t* out);

}  // namespace tv::png
