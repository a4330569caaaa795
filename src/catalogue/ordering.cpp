#include "ordering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "catalogue/tile_number.h"
#include "platform/strtoint.h"

namespace tv {

namespace {

// What the first pass does to entries [0, end) before it meets the entry at end, whose number
// does not convert: carries the largest number rightwards, swapping only on strictly greater.
void BubbleOnce(TileList& files, std::vector<int32_t>& numbers, size_t end) {
    for (size_t k = 0; k + 1 < end; ++k) {
        if (numbers[k] > numbers[k + 1]) {
            std::swap(numbers[k], numbers[k + 1]);
            std::swap(files[k], files[k + 1]);
        }
    }
}

}  // namespace

int OrderingProgress(int32_t a, size_t count) {
    const double share = static_cast<double>(a) / (static_cast<double>(count) / 100.0);
    return 100 - static_cast<int>(std::nearbyint(share));  // the default mode rounds halves to even
}

void OrderTiles(TileList& files, const ProgressFn& progress) {
    const size_t count = files.size();

    // The first pass converts every entry in list order, so the first that fails is met there.
    std::vector<int32_t> numbers(count);
    for (size_t p = 0; p < count; ++p) {
        const auto number = TryStrToInt(ExtractTileNumber(files[p]));
        if (!number) {
            const std::string failed = files[p];
            BubbleOnce(files, numbers, p);
            ThrowTileNumberError(failed);
        }
        numbers[p] = *number;
    }

    // A full bubble sort swaps only on strictly greater: its result is the stable order.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&numbers](size_t x, size_t y) { return numbers[x] < numbers[y]; });

    TileList ordered;
    ordered.reserve(count);
    for (const size_t i : order) ordered.push_back(std::move(files[i]));
    files = std::move(ordered);

    for (size_t a = count; a >= 2; --a) progress(OrderingProgress(static_cast<int32_t>(a), count));
}

}  // namespace tv
