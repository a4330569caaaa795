#include "png_filter.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tv::png {

namespace {

// Bytes per pixel: red, green, blue. The left neighbour of a byte is the same colour's byte of the
// pixel before.
constexpr size_t kPixelBytes = 3;

enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };
constexpr size_t kFilters = 5;

uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// The cost of a filtered row: bytes read as signed, their absolute values added.
uint64_t Cost(const uint8_t* bytes, size_t count) {
    uint64_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<uint64_t>(std::abs(static_cast<int8_t>(bytes[i])));
    return sum;
}

// Writes the five filtered versions of row (above it: up) into candidates.
void FilterAll(const uint8_t* up, const uint8_t* row, size_t n,
               std::array<uint8_t*, kFilters> candidates) {
    std::memcpy(candidates[kNone], row, n);
    for (size_t i = 0; i < kPixelBytes && i < n; ++i) {
        candidates[kSub][i] = row[i];
        candidates[kUp][i] = static_cast<uint8_t>(row[i] - up[i]);
        candidates[kAverage][i] = static_cast<uint8_t>(row[i] - (up[i] >> 1));
        candidates[kPaeth][i] = static_cast<uint8_t>(row[i] - up[i]);  // Paeth(0, b, 0) is b
    }
    for (size_t i = kPixelBytes; i < n; ++i) {
        const uint8_t a = row[i - kPixelBytes], b = up[i], c = up[i - kPixelBytes];
        candidates[kSub][i] = static_cast<uint8_t>(row[i] - a);
        candidates[kUp][i] = static_cast<uint8_t>(row[i] - b);
        candidates[kAverage][i] = static_cast<uint8_t>(row[i] - ((a + b) >> 1));
        candidates[kPaeth][i] = static_cast<uint8_t>(row[i] - Paeth(a, b, c));
    }
}

}  // namespace

void FilterRows(const uint8_t* previous, const uint8_t* rows, size_t rowBytes, size_t count,
                uint8_t* out) {
    std::vector<uint8_t> scratch(kFilters * rowBytes);
    std::array<uint8_t*, kFilters> candidates{};
    for (size_t f = 0; f < kFilters; ++f) candidates[f] = scratch.data() + f * rowBytes;
    const uint8_t* up = previous;
    for (size_t y = 0; y < count; ++y) {
        const uint8_t* row = rows + y * rowBytes;
        FilterAll(up, row, rowBytes, candidates);
        size_t best = kNone;
        uint64_t bestCost = Cost(candidates[kNone], rowBytes);
        for (size_t f = kSub; f < kFilters; ++f) {
            const uint64_t cost = Cost(candidates[f], rowBytes);
            if (cost < bestCost) {
                best = f;
                bestCost = cost;
            }
        }
        uint8_t* filtered = out + y * (rowBytes + 1);
        filtered[0] = static_cast<uint8_t>(best);
        std::memcpy(filtered + 1, candidates[best], rowBytes);
        up = row;
    }
}

}  // namespace tv::png
