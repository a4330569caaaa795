// The cells of a walk in the export's placement that meet a tile, in walk order, each tile read
// once as the export shows it: its own cell and nothing beyond, black where a smaller tile leaves
// the cell uncovered. What reads every tile of a map ahead of its use: the pyramid's build takes
// its cells from here.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "catalogue/numbered_tiles.h"
#include "drawing/grid_walk.h"
#include "platform/bitmap.h"

namespace tv {

struct TileCell {
    int32_t entry = 0;  // the list entry drawn, counted from 1
    int64_t cell = 0;   // the cell it meets, counted from 1
    // The cell's 64 x 32 pixels as the export shows them, until the next call; none when the
    // tile could not be read (the export would fail there; here the cell stays black).
    const Bitmap* pixels = nullptr;
};

// The tiles a little ahead of the caller are read by two threads, the caller's (in Next) and a
// helper that lives from the first call of Next to the end of this object, each with its own
// reader; the cells come out in walk order all the same.
class TileCells {
  public:
    // tiles must outlive this object; rowCount is the height rule's.
    TileCells(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount);
    TileCells(const TileCells&) = delete;
    TileCells& operator=(const TileCells&) = delete;
    // Stops the helper, which ends the tile it is reading first.
    ~TileCells();

    // The next cell that meets a tile; false when the walk is over. When the walk fails (an
    // entry whose number does not convert), gives the cells before first, then throws its
    // error, and Reached() says the last cell it covered.
    bool Next(TileCell& cell);
    int64_t Reached() const { return reached_; }

  private:
    class Readers;

    // Walks on to the next steps that draw a tile, as many as the readers hold, and hands them
    // to the readers; where the walk ends or fails, notes it for when those steps are taken.
    void ReadAhead();

    const NumberedTiles& tiles_;
    GridWalk walk_;
    std::unique_ptr<Readers> readers_;  // from the first call of Next on
    uint64_t taken_ = 0;                // the readers' steps given out
    bool walked_ = false;               // the walk is over after the steps handed to the readers
    bool over_ = false;                 // every step is taken, the readers are gone
    int64_t reached_ = 0;               // the last cell the walk covered when it failed
    std::exception_ptr walkError_;      // the walk's error, once the readers' steps are taken
};

}  // namespace tv
