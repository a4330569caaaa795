#include "width_measure.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>

#include "drawing/fourier.h"

namespace tv {

namespace {

using Complex = std::complex<double>;

// The measure correlates the tiles whose cells lie within this many cells of one another: a span
// of a few cells per tile costs about what reading the tiles costs, whereas numbers spread far
// apart (a hostile map numbered up to 2^31) would make transforms of billions of values.
int64_t CorrelatedSpan(size_t tiles) {
    return 4 * static_cast<int64_t>(tiles) + (int64_t{1} << 14);
}

// The most tiles whose cells lie within CorrelatedSpan(all tiles) of one another: on a map numbered
// as maps are, all of them; on one with a few tiles numbered far out, all but those, which cannot
// tell widths apart anyway (they have no neighbours at widths up to the count of tiles); on one
// scattered over the whole range, a handful, and no width to judge by. O(tiles).
std::span<const PlacedTile> DensestRun(std::span<const PlacedTile> tiles) {
    const int64_t bound = CorrelatedSpan(tiles.size());
    size_t bestBegin = 0, bestEnd = 0;
    for (size_t begin = 0, end = 0; end < tiles.size(); ++end) {
        while (int64_t{tiles[end].cell} - tiles[begin].cell >= bound) ++begin;
        if (end + 1 - begin > bestEnd - bestBegin) {
            bestBegin = begin;
            bestEnd = end + 1;
        }
    }
    return tiles.subspan(bestBegin, bestEnd - bestBegin);
}

// A width is judged only on enough pairs one row apart: at least kFewestPairs, and at least a
// third of what the width with the most makes. The right width pairs every tile with the one
// below it but in the last row: on a map of three rows or more, two thirds of what any width
// pairs, holes or not. A width that pairs only a handful could win by chance.
constexpr int64_t kFewestPairs = 4;
constexpr int64_t kShareOfMostPairs = 3;

int Cost(const EdgeValues& a, const EdgeValues& b) {
    int sum = 0;
    for (int i = 0; i < kEdgeValues; ++i) {
        const int difference = a[i] - b[i];
        sum += difference * difference;
    }
    return sum;
}

EdgeCosts Sized(int32_t widths) {
    const auto size = static_cast<size_t>(std::max(widths, 0)) + 1;
    return {std::vector<int64_t>(size), std::vector<int64_t>(size), std::vector<int64_t>(size),
            std::vector<int64_t>(size)};
}

Complex Times(const Complex& a, const Complex& b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// Values centred on 0 for the transforms: differences stay as they are, and the sums the
// transforms add up stay small, which keeps their rounding far below the 0.5 that rounding the
// results to whole numbers forgives.
int Centred(uint8_t value) {
    return int{value} - 128;
}

int CentredNorm(const EdgeValues& values) {
    int sum = 0;
    for (const uint8_t value : values) sum += Centred(value) * Centred(value);
    return sum;
}

// Of the transform z of x + iy (x and y real), the product conj(X[k]) * Y[k].
Complex CrossOfPacked(const std::vector<Complex>& z, size_t k) {
    const Complex a = z[k], b = std::conj(z[(z.size() - k) & (z.size() - 1)]);
    const Complex x = 0.5 * (a + b);
    const Complex y = Complex(0, -0.5) * (a - b);
    return Times(std::conj(x), y);
}

// The vertical sums of every width from 1 to maxLag: for each width W, the sum over n of
// bottom(n) . top(n + W) and the like, as correlations over the cells' offsets from the first
// one. Expanding |bottom(n) - top(n + W)|^2 gives |bottom(n)|^2 + |top(n + W)|^2 minus twice the
// products of the two edges' values: one correlation each for the norms against the mask of
// present cells, one per edge value for the products, all summed as spectra and brought back
// by one inverse transform, with the count of pairs (the mask against itself) beside them.
bool CorrelateVertical(std::span<const PlacedTile> tiles, int64_t span, int32_t maxLag,
                       EdgeCosts& costs, const std::function<bool()>& cancelled) {
    const FourierTransform transform(std::bit_ceil(static_cast<size_t>(span + maxLag)));
    const size_t size = transform.Size();
    const int32_t first = tiles.front().cell;
    const auto at = [first](const PlacedTile& tile) {
        return static_cast<size_t>(tile.cell - first);
    };

    std::vector<Complex> mask(size), packed(size), sum(size);
    for (const PlacedTile& tile : tiles) mask[at(tile)] = 1;
    for (const PlacedTile& tile : tiles)
        packed[at(tile)] = {double(CentredNorm(tile.edges.bottom)),
                            double(CentredNorm(tile.edges.top))};
    transform.Forward(mask);
    transform.Forward(packed);
    for (size_t k = 0; k < size; ++k) {
        const Complex a = packed[k], b = std::conj(packed[(size - k) & (size - 1)]);
        const Complex bottoms = 0.5 * (a + b), tops = Complex(0, -0.5) * (a - b);
        sum[k] = Times(std::conj(bottoms), mask[k]) + Times(std::conj(mask[k]), tops);
        mask[k] = std::norm(mask[k]);  // now the spectrum of the pair counts
    }
    for (int value = 0; value < kEdgeValues; ++value) {
        if (cancelled()) return false;
        std::fill(packed.begin(), packed.end(), Complex());
        for (const PlacedTile& tile : tiles)
            packed[at(tile)] = {double(Centred(tile.edges.bottom[value])),
                                double(Centred(tile.edges.top[value]))};
        transform.Forward(packed);
        for (size_t k = 0; k < size; ++k) sum[k] -= 2.0 * CrossOfPacked(packed, k);
    }
    // Both results are real: the costs come back as the real part, the counts as the imaginary.
    for (size_t k = 0; k < size; ++k) sum[k] += Complex(0, mask[k].real());
    transform.Inverse(sum);
    for (int32_t width = 1; width <= maxLag; ++width) {
        costs.vertical[width] = std::llround(sum[width].real());
        costs.verticalPairs[width] = std::llround(sum[width].imag());
    }
    return true;
}

// The horizontal sums: every pair of neighbouring cells n, n + 1 counts at every width but those
// of which n is a multiple, where n ends a row. Taking the multiples of each width W from all
// pairs costs span / W for W, span times a harmonic sum in all.
void WrapHorizontal(std::span<const PlacedTile> tiles, int64_t span, EdgeCosts& costs) {
    const int64_t first = tiles.front().cell, last = tiles.back().cell;
    std::vector<int> pairCost(static_cast<size_t>(span), -1);  // at n - first; -1 for no pair
    int64_t all = 0, allPairs = 0;
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        if (tiles[i + 1].cell != tiles[i].cell + 1) continue;
        const int cost = Cost(tiles[i].edges.right, tiles[i + 1].edges.left);
        pairCost[static_cast<size_t>(tiles[i].cell - first)] = cost;
        all += cost;
        ++allPairs;
    }
    for (int32_t width = 1; width <= costs.Widths(); ++width) {
        int64_t sum = all, pairs = allPairs;
        for (int64_t n = (first + width - 1) / width * width; n < last; n += width) {
            const int cost = pairCost[static_cast<size_t>(n - first)];
            if (cost < 0) continue;
            sum -= cost;
            --pairs;
        }
        costs.horizontal[width] = sum;
        costs.horizontalPairs[width] = pairs;
    }
}

// What a pair of unrelated edges costs on average: the cost of an edge x of one tile against an
// edge y of any tile, |x|^2 + |y|^2 - 2 x . y averaged over both.
double UnrelatedCost(std::span<const PlacedTile> tiles, EdgeValues EdgeSignature::*x,
                     EdgeValues EdgeSignature::*y) {
    if (tiles.empty()) return 0;
    double squares = 0;
    std::array<double, kEdgeValues> sumX{}, sumY{};
    for (const PlacedTile& tile : tiles) {
        for (int i = 0; i < kEdgeValues; ++i) {
            const double a = (tile.edges.*x)[i], b = (tile.edges.*y)[i];
            squares += a * a + b * b;
            sumX[i] += a;
            sumY[i] += b;
        }
    }
    const double count = static_cast<double>(tiles.size());
    double products = 0;
    for (int i = 0; i < kEdgeValues; ++i) products += sumX[i] * sumY[i];
    return std::max(0.0, squares / count - 2 * products / (count * count));
}

// The mean cost of a width's pairs of one direction against that of unrelated edges: below 1
// where they meet better than chance. A width without pairs that way says nothing: 1.
double Relative(int64_t cost, int64_t pairs, double unrelated) {
    if (unrelated <= 0) return 0;  // every edge is the same
    if (pairs == 0) return 1;
    return static_cast<double>(cost) / (static_cast<double>(pairs) * unrelated);
}

}  // namespace

std::optional<EdgeCosts> CorrelatedEdgeCosts(std::span<const PlacedTile> tiles, int32_t maxWidth,
                                             const std::function<bool()>& cancelled) {
    EdgeCosts costs = Sized(maxWidth);
    if (tiles.empty() || maxWidth < 1) return costs;
    const int64_t span = int64_t{tiles.back().cell} - tiles.front().cell + 1;
    // Widths wider than the span make no vertical pairs.
    const auto maxLag = static_cast<int32_t>(std::min<int64_t>(maxWidth, span - 1));
    if (maxLag >= 1 && !CorrelateVertical(tiles, span, maxLag, costs, cancelled)) return {};
    WrapHorizontal(tiles, span, costs);
    return costs;
}

int32_t BestWidth(std::span<const PlacedTile> tiles, const EdgeCosts& costs, int32_t preferred) {
    const int32_t widths = costs.Widths();
    if (widths < 1) return 0;
    const bool preferable = preferred >= 1 && preferred <= widths;
    const int64_t most = *std::max_element(costs.verticalPairs.begin(), costs.verticalPairs.end());
    const int64_t enough = std::max(kFewestPairs, most / kShareOfMostPairs);
    if (most < enough) {
        // No width has tiles one row apart to judge by: the tiles are one row, as wide as the
        // last of them reaches.
        if (preferable) return preferred;
        return tiles.empty() ? 1 : std::clamp(tiles.back().cell, 1, widths);
    }
    const double unrelatedVertical =
        UnrelatedCost(tiles, &EdgeSignature::bottom, &EdgeSignature::top);
    const double unrelatedHorizontal =
        UnrelatedCost(tiles, &EdgeSignature::right, &EdgeSignature::left);
    const auto score = [&](int32_t width) {
        return Relative(costs.vertical[width], costs.verticalPairs[width], unrelatedVertical) +
               Relative(costs.horizontal[width], costs.horizontalPairs[width], unrelatedHorizontal);
    };
    int32_t best = 0;
    double bestScore = 0;
    for (int32_t width = 1; width <= widths; ++width) {
        if (costs.verticalPairs[width] < enough) continue;
        const double value = score(width);
        if (best == 0 || value < bestScore) {
            best = width;
            bestScore = value;
        }
    }
    // Equal costs give equal scores but for the last bit of the divisions.
    if (preferable && costs.verticalPairs[preferred] >= enough &&
        score(preferred) <= bestScore * (1 + 1e-12))
        return preferred;
    return best;
}

std::optional<int32_t> MeasureColCount(std::span<const PlacedTile> tiles, int32_t maxWidth,
                                       int32_t preferred, const std::function<bool()>& cancelled) {
    if (maxWidth < 1) return 0;
    const std::span<const PlacedTile> run = DensestRun(tiles);
    const std::optional<EdgeCosts> costs = CorrelatedEdgeCosts(run, maxWidth, cancelled);
    if (!costs) return {};
    return BestWidth(run, *costs, preferred);
}

}  // namespace tv
