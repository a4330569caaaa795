// The width a map's pictures suggest: each tile the walk draws read once for its edges, then the
// width at which those edges meet best. Runs without a window, on a worker or on the command line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/numbered_tiles.h"

namespace tv {

// The entries a walk draws, by index (counted from 0) and cell, in walk order. A walk of any
// width draws the same entries in the same cells: the cursor meets the cells the numbers name,
// whatever the width, as far as the grid reaches, and it reaches past every entry: the ordered
// list's last entry is its highest. An entry whose number does not convert ends the walk there,
// as it ends every walk.
struct PlacedEntry {
    size_t index = 0;
    int32_t cell = 0;
};
std::vector<PlacedEntry> PlacedEntries(const NumberedTiles& tiles);

// The width from 1 to the number of entries at which the edges of the tiles, placed as a walk
// places them, meet best; preferred (the inferred width) where it does as well as any. Reads each
// drawn tile's edges once; a tile that cannot be read counts as a cell without a tile. Checks
// cancelled() between tiles and between the measure's steps, and gives nothing once it says so.
std::optional<int32_t> SuggestColCount(const NumberedTiles& tiles, int32_t preferred,
                                       const std::function<bool()>& cancelled);

}  // namespace tv
