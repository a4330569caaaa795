// The overview: the whole map as the export paints it, scaled down with a box filter to a small
// picture of its own, built band by band in walk order from one read of each tile. No windows:
// a worker runs it, and the bands go to whoever shows them.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "catalogue/numbered_tiles.h"
#include "drawing/grid_walk.h"
#include "drawing/tile_image.h"
#include "drawing/view.h"
#include "platform/bitmap.h"

namespace tv {

// The overview's picture fits this many pixels either way.
inline constexpr int kOverviewLimit = 1024;

struct OverviewSize {
    int width = 0;
    int height = 0;
    bool operator==(const OverviewSize&) const = default;
};

// The size of the overview of a picture mapWidth x mapHeight: scaled to fit limit x limit with its
// proportions kept, never enlarged, at least a pixel either way; 0 x 0 for an empty picture.
OverviewSize FitOverview(int64_t mapWidth, int64_t mapHeight, int limit = kOverviewLimit);

// A rectangle of the export's picture, in its pixels.
struct MapArea {
    int64_t x = 0;
    int64_t y = 0;
    int64_t width = 0;
    int64_t height = 0;
    bool operator==(const MapArea&) const = default;
};

// The part of the export's picture that the main window's surface, width x height pixels, shows
// at offsets: the view places the picture's pixel (x, y) at (x + 64 + shiftX, y + 32 + shiftY).
MapArea ShownArea(const ViewOffsets& offsets, int width, int height);

// The offsets at which the surface's centre shows the export's pixel (x, y), held at the ends of
// the 32-bit range.
ViewOffsets CentredOn(int64_t x, int64_t y, int width, int height);

// What one step of the build gives: finished rows of the picture and the build's counts so far.
struct OverviewBand {
    int top = 0;    // the first row of pixels, in the overview's picture
    Bitmap pixels;  // the overview's width, the finished rows; none for counts alone
    // The top-left corners, in the export's placement, of the cells whose tile could not be read
    // since the band before: they stay black.
    std::vector<Point> unread;
    int64_t tilesDrawn = 0;   // so far
    int64_t tilesUnread = 0;  // so far
    int percent = 0;          // as the export's progress after the last tile read
};

// The build of one map's overview. Each pixel of the overview is the area-weighted mean of the
// export's pixels it covers, computed exactly in integers: the part of each cell that the export
// shows (a tile's own cell, black where it has no tile or is smaller) is added in as its tile is
// read, so that memory holds the overview's picture and a cell's height of its rows, never the
// map. A tile that cannot be read leaves its cell black and is counted; the build goes on.
// The tiles a little ahead of the sums are read on the calling thread and one helper thread
// that lives as long as the build; the cells are added in walk order all the same.
class OverviewBuild {
  public:
    // Stores the height rule, as every walk does: throws EConvertError for a last entry that
    // does not convert, EDivByZero for a width of 0. tiles must outlive the build.
    OverviewBuild(const NumberedTiles& tiles, int32_t colCount, int limit = kOverviewLimit);
    OverviewBuild(const OverviewBuild&) = delete;
    OverviewBuild& operator=(const OverviewBuild&) = delete;
    // Stops the helper thread, which ends the tile it is reading.
    ~OverviewBuild();

    int32_t RowCount() const { return rowCount_; }
    // The export's picture: colCount x 64 by (rowCount + 10) x 32 pixels, empty when the grid
    // has no cells.
    int64_t MapWidth() const { return mapWidth_; }
    int64_t MapHeight() const { return mapHeight_; }
    OverviewSize Size() const { return size_; }

    // Walks on to the next finished rows, or to the next few hundred tiles read, and gives them
    // in band; false when the walk is done or cancelled is set (checked before each tile). A
    // walk that fails (an entry whose number does not convert) gives what it has drawn, its rows
    // finished as they are, and the next call throws its error.
    bool Next(OverviewBand& band, const std::atomic<bool>& cancelled);

  private:
    class Readers;

    // Walks on to the next steps that draw a tile, as many as the readers hold, and hands them
    // to the readers; where the walk ends or fails, notes it for when those steps are added.
    void ReadAhead();
    // Adds the pixels of cell, the cell whose top-left corner is at, to the open rows.
    void AddCell(const Bitmap& cell, Point at);
    // Gives the rows above row `end` of the overview in band, and opens the rows below them.
    void Finish(int end, OverviewBand& band);
    // The overview's rows whose every pixel lies above the picture's row y.
    int RowsAbove(int64_t y) const;
    // The overview's rows that reach above the picture's row y.
    int RowsReached(int64_t y) const;

    const NumberedTiles& tiles_;
    int32_t colCount_;
    int32_t rowCount_;
    int64_t mapWidth_ = 0;
    int64_t mapHeight_ = 0;
    OverviewSize size_;
    uint64_t area_ = 0;  // an overview pixel's area: mapWidth_ x mapHeight_ in the units of sums_
    GridWalk walk_;
    std::unique_ptr<Readers> readers_;  // from the first call of Next on
    uint64_t added_ = 0;                // the readers' steps added to the sums
    bool walked_ = false;               // the walk is over after the steps handed to the readers
    int64_t failedAt_ = 0;              // the last cell the walk covered when it failed
    int openTop_ = 0;                   // the first row of the overview not given yet
    int openRows_ = 0;                  // rows that a cell can reach, from openTop_ on
    std::vector<uint64_t> sums_;        // red, green, blue of the open rows, weighted
    std::vector<uint32_t> columnSums_;  // a cell's columns, weighted into the rows it reaches
    int64_t drawn_ = 0;
    int64_t unread_ = 0;
    int percent_ = 0;
    bool done_ = false;
    std::exception_ptr walkError_;  // the walk's error, once the readers' steps are added
    std::exception_ptr failure_;    // the walk's error, thrown by the call after its band
};

}  // namespace tv
