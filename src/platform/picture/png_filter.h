// PNG row filters for 8-bit RGB rows: each row takes the filter whose output has the smallest sum
// of absolute values (as signed bytes), the choice libpng makes, which compresses best on
// photographs and costs little on flat colour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tv::png {

// Filters count rows of rowBytes each at rows into out: per row its filter type byte and then
// rowBytes filtered bytes. previous is the row above the first one (all zeros above the picture's
// first row, as the format has it); each later row's is the row before it in rows.
void FilterRows(const uint8_t* previous, const uint8_t* rows, size_t rowBytes, size_t count,
                uint8_t* out);

}  // namespace tv::png
