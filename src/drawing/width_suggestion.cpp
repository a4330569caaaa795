#include "width_suggestion.h"

#include <algorithm>
#include <limits>

#include "drawing/edge_signature.h"
#include "drawing/grid_walk.h"
#include "drawing/width_measure.h"
#include "platform/errors.h"

namespace tv {

std::vector<PlacedEntry> PlacedEntries(const NumberedTiles& tiles) {
    std::vector<PlacedEntry> placed;
    // One column and as many rows as numbers go: a grid that reaches past every number.
    GridWalk walk(tiles, 1, std::numeric_limits<int32_t>::max());
    WalkStep step;
    try {
        while (walk.Next(step)) {
            if (step.entry != 0)
                placed.push_back(
                    {static_cast<size_t>(step.entry - 1), static_cast<int32_t>(step.lastCell)});
        }
    } catch (const EConvertError&) {
        // Every walk stops at this entry; what it drew before stays.
    }
    return placed;
}

std::optional<int32_t> SuggestColCount(const NumberedTiles& tiles, int32_t preferred,
                                       const std::function<bool()>& cancelled) {
    std::vector<PlacedTile> read;
    EdgeReader reader;
    for (const PlacedEntry& entry : PlacedEntries(tiles)) {
        if (cancelled()) return {};
        try {
            read.push_back({entry.cell, reader.Read(tiles[entry.index])});
        } catch (const Error&) {
            // The walk would report it; here the cell is left empty.
        }
    }
    const auto maxWidth =
        static_cast<int32_t>(std::min<size_t>(tiles.Size(), std::numeric_limits<int32_t>::max()));
    return MeasureColCount(read, maxWidth, preferred, cancelled);
}

}  // namespace tv
