// An open map as both programs hold it: the ordered list of its tiles, the widths it may be shown
// at, and the pyramid of its scaled-down pictures once one is built.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "catalogue/numbered_tiles.h"
#include "drawing/pyramid.h"

namespace tv {

struct LoadedMap {
    NumberedTiles Files;                       // with each entry's number, converted once per list
    int32_t ColCount = 0;                      // the width the map is shown and saved at
    int32_t InferredColCount = 0;              // the width the list's numbers give
    std::optional<int32_t> ChosenColCount;     // the width the user chose for this list
    std::optional<int32_t> SuggestedColCount;  // the width its pictures suggest, once known
    // The scaled-down pictures at ColCount, built or being built; none before a build starts
    // or when memory could not hold one.
    std::shared_ptr<const Pyramid> Levels;

    int32_t FileCount() const { return static_cast<int32_t>(Files.Size()); }
};

}  // namespace tv
