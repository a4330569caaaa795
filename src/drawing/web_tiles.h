// The tiles of a map's web page: the export's picture cut into 256 x 256 tiles at every zoom, from
// 0, where the whole picture fits in one tile, to the top zoom, where a tile's pixels are the
// picture's own; each zoom's pixel is the exact mean of the block of the picture's pixels it
// covers (level_sums.h), the picture taken as black beyond its right and bottom edges. The rows
// come band by band from the top, as the export writes them: memory holds a row of tiles of each
// zoom, never the whole picture.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drawing/level_sums.h"
#include "platform/bitmap.h"

namespace tv {

inline constexpr int kWebTileSize = 256;

// The zoom at which a tile holds the picture's own pixels: the first level (pyramid.h) of a
// picture width x height that fits in one tile either way.
int WebTopZoom(int64_t width, int64_t height);

struct WebTile {
    int zoom = 0;
    int64_t x = 0;  // the tile's column and row at its zoom, from the top-left corner
    int64_t y = 0;
    Bitmap pixels;  // 256 x 256, black beyond the picture
};

class WebTiles {
  public:
    // Takes the tiles of one row of tiles of a zoom, those that are not all black.
    using Sink = std::function<void(std::span<const WebTile> tiles)>;

    // A picture of width x height pixels, each at most 2^31 - 1, the tiles given to sink.
    WebTiles(int64_t width, int64_t height, Sink sink);

    int TopZoom() const { return top_; }

    // The next full-width rows of the picture, from the top.
    void AddRows(const Bitmap& band);
    // Gives the rest of the tiles: the rows never added are black.
    void Finish();

    // Whether the tile at x, y of zoom was given to the sink: the others are all black.
    bool Written(int zoom, int64_t x, int64_t y) const;
    // The tiles across and down at zoom.
    int64_t Columns(int zoom) const;
    int64_t Rows(int zoom) const;

  private:
    // One level of the pyramid: level 0 is the picture, level k the top zoom less k.
    struct Level {
        int width = 0;
        int height = 0;
        Bitmap strip;                   // the row of tiles being filled, full width
        int stripRows = 0;              // of its rows filled
        int64_t stripY = 0;             // which row of tiles
        int rowsDone = 0;               // the level's pixel rows so far
        std::vector<ChannelSums> sums;  // the next pixel row's blocks, from the finer level
        int sumRows = 0;                // the finer level's rows in sums
        std::string written;            // '1' for each tile given to the sink, row after row
    };

    // Adds a pixel row to level k's strip.
    void PutRow(int level, const uint32_t* row);
    // Turns level k's sums into its next pixel row, and adds them to the coarser level's.
    void EmitSums(int level);
    void FlushStrip(int level);

    int top_;
    int64_t rowsAdded_ = 0;
    Sink sink_;
    std::vector<Level> levels_;
    std::vector<WebTile> tiles_;  // reused for each row of tiles
};

}  // namespace tv
