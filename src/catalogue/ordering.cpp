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
    if (count < 4) return;            // no pass: the first has a = count - 1, and passes stop at 3
    const size_t sorted = count - 1;  // the last entry never takes part

    // The first pass converts every entry in list order, so the first that fails is met there.
    std::vector<int32_t> numbers(sorted);
    for (size_t p = 0; p < sorted; ++p) {
        const auto number = TryStrToInt(ExtractTileNumber(files[p]));
        if (!number) {
            const std::string failed = files[p];
            BubbleOnce(files, numbers, p);
            ThrowTileNumberError(failed);
        }
        numbers[p] = *number;
    }

    // Each pass moves every entry that has a strictly greater one before it one place left.
    // After count - 3 passes all is in stable order, except that the smallest entry stays
    // second when it started last with every other entry strictly greater (there is no pass 2).
    const bool firstTwoSwapped =
        std::all_of(numbers.begin(), numbers.end() - 1,
                    [last = numbers.back()](int32_t n) { return n > last; });
    std::vector<size_t> order(sorted);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&numbers](size_t x, size_t y) { return numbers[x] < numbers[y]; });
    if (firstTwoSwapped) std::swap(order[0], order[1]);

    TileList ordered;
    ordered.reserve(count);
    for (const size_t i : order) ordered.push_back(std::move(files[i]));
    ordered.push_back(std::move(files.back()));
    files = std::move(ordered);

    for (size_t a = count - 1; a >= 3; --a)
        progress(OrderingProgress(static_cast<int32_t>(a), count));
}

}  // namespace tv
