// The pyramid of a map: its export's picture at 1/2, 1/4, ... down to the overview's size, each
// level a picture of its own that a build fills band by band while a view reads the rows it has
// finished.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "drawing/overview.h"

namespace tv {

struct LevelSize {
    int64_t width = 0;
    int64_t height = 0;
    bool operator==(const LevelSize&) const = default;
};

// Level `level` of a picture width x height: ceil(width / 2^level) x ceil(height / 2^level)
// pixels, so that a pixel's block reaching beyond the picture's right or bottom edge still has a
// pixel (the part beyond counts as black). Level 0 is the picture itself.
LevelSize LevelSizeOf(int64_t width, int64_t height, int level);

// How deep a pyramid goes and how much of it memory keeps.
struct PyramidLimits {
    // The deepest level is the first whose picture fits this many pixels either way.
    int fit = kOverviewLimit;
    // A map whose whole picture takes more bytes than this keeps only its coarsest levels...
    int64_t wholeBytes = int64_t{4} << 30;
    // ...as many as fit in this many bytes (1.7 GiB).
    int64_t keptBytes = (int64_t{17} << 30) / 10;
};

// The levels first to deepest, the ones a pyramid keeps; 0 and 0 for an empty picture.
struct PyramidLevels {
    int first = 0;
    int deepest = 0;
    bool operator==(const PyramidLevels&) const = default;
};

// The levels kept of a picture width x height: down to the first level that fits limits.fit
// either way (level 1 at least); all of them, unless the picture's 4 bytes a pixel pass
// limits.wholeBytes: then the coarsest levels whose pixels fit in limits.keptBytes together.
// Either way they take at most 0.4 times the picture's bytes and 64 MiB.
PyramidLevels PlanLevels(int64_t width, int64_t height, const PyramidLimits& limits = {});

// The bytes of level `level`'s picture, 4 a pixel.
int64_t LevelBytes(int64_t width, int64_t height, int level);

// One level's picture: 32-bit 0x00RRGGBB pixels, rows top-down, all black at first. Its memory is
// taken from the system zeroed as it is touched, so rows no tile reaches cost nothing.
class LevelPicture {
  public:
    LevelPicture() = default;
    // Throws std::bad_alloc when there is no memory to be had.
    LevelPicture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* Row(int y) { return pixels_.get() + static_cast<size_t>(y) * width_; }
    const uint32_t* Row(int y) const { return pixels_.get() + static_cast<size_t>(y) * width_; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }

  private:
    struct Free {
        void operator()(uint32_t* pixels) const { std::free(pixels); }
    };
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<uint32_t[], Free> pixels_;
};

// The kept levels of one map's pyramid and how many rows of each are built. One thread builds
// (writes a level's rows, then says they are built) while others read the rows built so far.
class Pyramid {
  public:
    // The kept levels of the export's picture mapWidth x mapHeight (see PlanLevels), black and
    // none of their rows built. Throws std::bad_alloc when memory cannot hold them.
    Pyramid(int64_t mapWidth, int64_t mapHeight, const PyramidLimits& limits = {});
    Pyramid(const Pyramid&) = delete;
    Pyramid& operator=(const Pyramid&) = delete;

    int64_t MapWidth() const { return mapWidth_; }
    int64_t MapHeight() const { return mapHeight_; }
    // The finest and the coarsest kept level; 0 for an empty picture.
    int FirstLevel() const { return levels_.first; }
    int DeepestLevel() const { return levels_.deepest; }
    bool Has(int level) const {
        return level >= levels_.first && level <= levels_.deepest && level > 0;
    }
    // The size of any level, kept or not.
    LevelSize SizeOf(int level) const { return LevelSizeOf(mapWidth_, mapHeight_, level); }
    // A kept level's picture: read only its rows above BuiltRows while it is being built.
    const LevelPicture& Level(int level) const { return At(level).picture; }
    LevelPicture& Level(int level) { return At(level).picture; }
    // The rows of a kept level that are final, from the top.
    int BuiltRows(int level) const { return At(level).built.load(std::memory_order_acquire); }
    // For the build, once the rows above rows are written.
    void SetBuiltRows(int level, int rows) {
        At(level).built.store(rows, std::memory_order_release);
    }
    // The bytes the levels' pictures take.
    int64_t Bytes() const;

  private:
    struct KeptLevel {
        LevelPicture picture;
        std::atomic<int> built = 0;
    };
    KeptLevel& At(int level) { return *kept_[static_cast<size_t>(level - levels_.first)]; }
    const KeptLevel& At(int level) const {
        return *kept_[static_cast<size_t>(level - levels_.first)];
    }

    int64_t mapWidth_;
    int64_t mapHeight_;
    PyramidLevels levels_;
    std::vector<std::unique_ptr<KeptLevel>> kept_;  // first to deepest
};

}  // namespace tv
