#include "pyramid.h"

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <new>

namespace tv {

namespace {

// length / 2^level rounded up, for lengths up to 2^62.
int64_t Halved(int64_t length, int level) {
    return (length + (int64_t{1} << level) - 1) >> level;
}

// Asks for the pages from pixels on, bytes long, to be huge pages where the system has them: each
// first touch of a fresh 4 KiB page costs a fault, a fifth of a whole build's time on one thread.
// The pages still come as they are touched, so a sparse map's black rows cost little.
void AskForHugePages(void* pixels, size_t bytes) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // madvise takes whole pages: from the first that starts inside the block.
    const size_t skip = (page - reinterpret_cast<uintptr_t>(pixels) % page) % page;
    if (bytes < skip + page) return;
    // Only a hint: without it the pages are ordinary ones.
    madvise(static_cast<char*>(pixels) + skip, (bytes - skip) / page * page, MADV_HUGEPAGE);
}

}  // namespace

LevelSize LevelSizeOf(int64_t width, int64_t height, int level) {
    if (width < 1 || height < 1) return {};
    return {Halved(width, level), Halved(height, level)};
}

int64_t LevelBytes(int64_t width, int64_t height, int level) {
    const LevelSize size = LevelSizeOf(width, height, level);
    if (size.width == 0) return 0;
    // Held at the top of the range: a fine level of a crafted map passes any memory.
    if (size.width > std::numeric_limits<int64_t>::max() / 4 / size.height)
        return std::numeric_limits<int64_t>::max();
    return size.width * size.height * 4;
}

PyramidLevels PlanLevels(int64_t width, int64_t height, const PyramidLimits& limits) {
    if (width < 1 || height < 1) return {};
    int deepest = 1;
    for (;; ++deepest) {
        const LevelSize size = LevelSizeOf(width, height, deepest);
        if (size.width <= limits.fit && size.height <= limits.fit) break;
    }
    if (LevelBytes(width, height, 0) <= limits.wholeBytes) return {1, deepest};
    int first = deepest;
    int64_t bytes = LevelBytes(width, height, deepest);
    while (first > 1 && LevelBytes(width, height, first - 1) <= limits.keptBytes - bytes) {
        --first;
        bytes += LevelBytes(width, height, first);
    }
    return {first, deepest};
}

LevelPicture::LevelPicture(int width, int height) : width_(width), height_(height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (count == 0) return;
    // calloc, not a vector: large blocks come zeroed from the system page by page, so the rows of
    // a sparse map that stay black take no memory.
    pixels_.reset(static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t))));
    if (!pixels_) throw std::bad_alloc();
    AskForHugePages(pixels_.get(), count * sizeof(uint32_t));
}

Pyramid::Pyramid(int64_t mapWidth, int64_t mapHeight, const PyramidLimits& limits)
    : mapWidth_(mapWidth), mapHeight_(mapHeight), levels_(PlanLevels(mapWidth, mapHeight, limits)) {
    if (levels_.first == 0) return;
    for (int level = levels_.first; level <= levels_.deepest; ++level) {
        const LevelSize size = SizeOf(level);
        // Only limits far beyond any memory let a kept level pass 2^31 pixels a side.
        if (size.width > INT_MAX || size.height > INT_MAX) throw std::bad_alloc();
        auto kept = std::make_unique<KeptLevel>();
        kept->picture = LevelPicture(static_cast<int>(size.width), static_cast<int>(size.height));
        kept_.push_back(std::move(kept));
    }
}

int64_t Pyramid::Bytes() const {
    int64_t bytes = 0;
    for (int level = levels_.first; level <= levels_.deepest && level > 0; ++level)
        bytes += LevelBytes(mapWidth_, mapHeight_, level);
    return bytes;
}

}  // namespace tv
