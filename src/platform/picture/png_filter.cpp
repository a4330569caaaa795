#include "png_filter.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tv::png {

namespace {

// Bytes per pixel: red, green, blue. The left neighbour of a byte is the same colour's byte of the
// pixel before.
constexpr size_t kPixelBytes = 3;

enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };
constexpr size_t kFilters = 5;

// The predictor of the neighbour nearest to a + b - c, in the order a, b, c on ties; written with
// selects rather than branches, so that the row loops vectorize.
int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    const int bOrC = pb <= pc ? b : c;
    return pa <= pb && pa <= pc ? a : bOrC;
}

// A filtered byte's cost: its absolute value as a signed byte.
uint32_t Cost(int residual) {
    return static_cast<uint32_t>(std::abs(static_cast<int8_t>(residual)));
}

// A byte filtered: x less the prediction from the byte to its left (a), above it (b) and above
// that (c).
template <Filter filter>
uint8_t Residual(int x, int a, int b, int c) {
    switch (filter) {
        case kNone:
            return static_cast<uint8_t>(x);
        case kSub:
            return static_cast<uint8_t>(x - a);
        case kUp:
            return static_cast<uint8_t>(x - b);
        case kAverage:
            return static_cast<uint8_t>(x - ((a + b) >> 1));
        case kPaeth:
            break;
    }
    return static_cast<uint8_t>(x - Paeth(a, b, c));
}

// Writes row filtered by filter; for the first pixel a and c are 0.
template <Filter filter>
void Apply(const uint8_t* up, const uint8_t* row, size_t n, uint8_t* out) {
    for (size_t i = 0; i < std::min(n, kPixelBytes); ++i)
        out[i] = Residual<filter>(row[i], 0, up[i], 0);
    for (size_t i = kPixelBytes; i < n; ++i)
        out[i] = Residual<filter>(row[i], row[i - kPixelBytes], up[i], up[i - kPixelBytes]);
}

void Apply(Filter filter, const uint8_t* up, const uint8_t* row, size_t n, uint8_t* out) {
    switch (filter) {
        case kNone:
            return Apply<kNone>(up, row, n, out);
        case kSub:
            return Apply<kSub>(up, row, n, out);
        case kUp:
            return Apply<kUp>(up, row, n, out);
        case kAverage:
            return Apply<kAverage>(up, row, n, out);
        case kPaeth:
            return Apply<kPaeth>(up, row, n, out);
    }
}

// The filter whose output costs least, the first of equals in filter order. The five costs are
// added up in one pass over the row, without writing any of the outputs.
Filter Cheapest(const uint8_t* up, const uint8_t* row, size_t n) {
    std::array<uint64_t, kFilters> costs{};
    for (size_t i = 0; i < std::min(n, kPixelBytes); ++i) {
        const int x = row[i], b = up[i];
        costs[kNone] += Cost(x);
        costs[kSub] += Cost(x);
        costs[kUp] += Cost(x - b);
        costs[kAverage] += Cost(x - (b >> 1));
        costs[kPaeth] += Cost(x - b);  // the prediction from a = c = 0 is b
    }
    // The rest in stretches short enough for 32-bit sums, which vectorize well.
    for (size_t start = kPixelBytes; start < n;) {
        const size_t end = std::min(n, start + (size_t{1} << 20));
        uint32_t none = 0, sub = 0, upCost = 0, average = 0, paeth = 0;
        for (size_t i = start; i < end; ++i) {
            const int x = row[i], a = row[i - kPixelBytes], b = up[i], c = up[i - kPixelBytes];
            none += Cost(x);
            sub += Cost(x - a);
            upCost += Cost(x - b);
            average += Cost(x - ((a + b) >> 1));
            paeth += Cost(x - Paeth(a, b, c));
        }
        costs[kNone] += none;
        costs[kSub] += sub;
        costs[kUp] += upCost;
        costs[kAverage] += average;
        costs[kPaeth] += paeth;
        start = end;
    }
    size_t best = kNone;
    for (size_t f = kSub; f < kFilters; ++f)
        if (costs[f] < costs[best]) best = f;
    return Filter(best);
}

}  // namespace

void FilterRows(const uint8_t* previous, const uint8_t* rows, size_t rowBytes, size_t count,
                uint8_t* out) {
    const uint8_t* up = previous;
    for (size_t y = 0; y < count; ++y) {
        const uint8_t* row = rows + y * rowBytes;
        const Filter filter = Cheapest(up, row, rowBytes);
        out[0] = filter;
        Apply(filter, up, row, rowBytes, out + 1);
        out += rowBytes + 1;
        up = row;
    }
}

}  // namespace tv::png
