// The tiles a view has decoded, kept for its next walks: of each tile, the part of its picture
// that its cell shows, for as long as its file is proven unchanged, within a bound, the tile drawn
// least recently going first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/tile_image.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/file_watch.h"

namespace tv {

// At most 64 MiB, or the tiles of a whole 4K screen if they took more: a walk draws tiles in at
// most 62 x 70 cells of 3840 x 2160 pixels.
inline constexpr size_t kTileCacheBytes =
    std::max(size_t{64} << 20, size_t{62} * 70 * 64 * 32 * sizeof(uint32_t));

class TileCache {
  public:
    explicit TileCache(size_t bound = kTileCacheBytes);

    // A tile as it was decoded: its picture's size, and its pixels inside its cell.
    struct Kept {
        PictureSize size;
        Bitmap cell;
    };

    // Lets go of the tiles whose files have changed, as far as a watch has reported them: to be
    // called as each walk starts.
    void CatchUp();

    // The tile at path as decoded before, if its file is proven unchanged since; else nullptr.
    // place is where path stands in the list being walked: what was found there is remembered,
    // to be found again without looking path up. Valid until the next call on the cache.
    const Kept* Find(const std::string& path, size_t place);

    // Reads and draws the tile at path as TileImage::Draw does with its cell, width x height from
    // (x, y), as the first area, and keeps it. Throws what that throws, keeping nothing.
    PictureSize Read(const std::string& path, size_t place, Canvas& canvas, int64_t x, int64_t y,
                     int width, int height, std::initializer_list<Canvas::Rect> areas);

    // For the parts of tiles that no cell shows, read each time.
    TileImage& Reader() { return reader_; }

  private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Entry {
        std::string path;
        Kept kept;
        std::optional<FileWatch::Ticket> ticket;  // else identity is compared at each look
        FileIdentity identity;
        size_t bytes = 0;   // 0 while the entry holds no tile
        uint64_t used = 0;  // when it was last found or read, by the cache's clock
    };

    uint32_t Remembered(const std::string& path, size_t place) const;
    void Remember(size_t place, uint32_t index);
    // Makes room for bytes more, letting go of the tiles used least recently.
    void MakeRoom(size_t bytes);
    void Drop(uint32_t index);

    size_t bound_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    std::deque<Entry> entries_;  // they stay where they are: an index names one for good
    std::vector<uint32_t> free_;
    std::unordered_map<std::string_view, uint32_t> byPath_;  // views of entries' paths
    std::vector<uint32_t> places_;  // the entry last found for each place in the list walked
    FileWatch watch_;
    TileImage reader_;
};

}  // namespace tv
