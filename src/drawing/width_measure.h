// The width at which the tiles' edges meet best: for every candidate width, how well each tile's
// right edge continues into its right neighbour's left edge and its bottom edge into the top edge
// of the tile one row below, measured from the edge signatures of the tiles as a walk places them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "drawing/edge_signature.h"

namespace tv {

// A tile in the cell a walk draws it in (numbered from 1), with its edges.
struct PlacedTile {
    int32_t cell = 0;
    EdgeSignature edges;
};

// For each candidate width W (index W; index 0 unused), the pairs of neighbouring tiles that
// width makes and the sum of their costs. A pair's cost is the sum of the squared differences of
// the two facing edges' values. At width W, tile n's right neighbour is tile n + 1 unless n ends
// a row (n is a multiple of W), and its lower neighbour is tile n + W.
struct EdgeCosts {
    std::vector<int64_t> vertical, verticalPairs;
    std::vector<int64_t> horizontal, horizontalPairs;

    // The widths scored: 1 to Widths().
    int32_t Widths() const { return static_cast<int32_t>(vertical.size()) - 1; }
};

// The costs of the widths 1 to maxWidth for tiles in ascending order of their cells, each cell
// once, in O(r log r) for tiles whose cells span r cells rather than pair by pair in
// O(tiles x maxWidth): the vertical sums of every width at once as correlations over the cells (by
// Fourier transforms), the horizontal ones by taking from all pairs those that each width wraps.
// Returns nothing once cancelled() says so.
std::optional<EdgeCosts> CorrelatedEdgeCosts(std::span<const PlacedTile> tiles, int32_t maxWidth,
                                             const std::function<bool()>& cancelled);

// The width, from 1 to costs.Widths(), whose pairs cost least for their number, against what
// unrelated edges cost (a width whose pairs are few is held near that, so that a handful of
// chance matches cannot win); preferred where it scores as well as the best, else the narrowest
// of the best. 0 when no width is scored.
int32_t BestWidth(std::span<const PlacedTile> tiles, const EdgeCosts& costs, int32_t preferred);

// The best width from 1 to maxWidth for tiles (in ascending order of their cells, each cell once),
// measured on the most of them whose cells lie close enough together for a correlation of about
// their count's size: on a map numbered as maps are, all of them. Nothing once cancelled() says so.
std::optional<int32_t> MeasureColCount(std::span<const PlacedTile> tiles, int32_t maxWidth,
                                       int32_t preferred, const std::function<bool()>& cancelled);

}  // namespace tv
