// The pyramid's build: the export's picture walked in walk order from one read of each tile, a
// band (a row of cells) at a time, each kept level's rows written into the pyramid as they are
// finished. No windows: a worker runs it while a view reads the rows built so far.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "catalogue/numbered_tiles.h"
#include "drawing/grid_walk.h"
#include "drawing/level_sums.h"
#include "drawing/pyramid.h"
#include "drawing/tile_cells.h"

namespace tv {

// What one step of the build gives, besides the rows it wrote into the pyramid.
struct PyramidStep {
    // The export's rows of pixels that every kept level has finished, from the top: level k's
    // rows above builtRows / 2^k (rounded up once the build is over).
    int64_t builtRows = 0;
    // The top-left corners, in the export's placement, of the cells whose tile could not be read
    // since the step before: they stay black.
    std::vector<Point> unread;
    int64_t tilesDrawn = 0;   // so far
    int64_t tilesUnread = 0;  // so far
    int percent = 0;          // as the export's progress after the last tile read
};

// Levels 1 to 5 of a cell are written as its tile is read; the coarser levels' blocks span
// several bands, so their sums are kept for the blocks of the rows still open, and only for the
// columns some tile reached: memory holds the pyramid and the sums of a band or so, and a map
// costs its tiles and its pyramid's pixels, however many cells lie between its tiles.
class PyramidBuild {
  public:
    // Stores the height rule, as every walk does: throws EConvertError for a last entry that does
    // not convert, EDivByZero for a width of 0; std::bad_alloc when the pyramid's levels do not
    // fit in memory. tiles must outlive the build.
    PyramidBuild(const NumberedTiles& tiles, int32_t colCount, const PyramidLimits& limits = {});

    int32_t RowCount() const { return rowCount_; }
    // The pyramid being built: a level's rows are final up to its BuiltRows.
    std::shared_ptr<const Pyramid> Levels() const { return pyramid_; }

    // Walks on to the next band, or to the next few hundred tiles read, and says how far it has
    // come in step; false when the walk is done or cancelled is set (checked before each tile).
    // A walk that fails (an entry whose number does not convert) finishes the rows down to the
    // end of the row of cells it reached as they are, and the next call throws its error.
    bool Next(PyramidStep& step, const std::atomic<bool>& cancelled);

  private:
    // The open row of a level coarser than a cell: which one, and its blocks' sums so far.
    struct OpenRow {
        int64_t row = 0;
        SparseRow sums;
    };

    // Adds a cell's pixels: levels 1 to 5 written, its sums kept for the coarser levels.
    void AddCell(const Bitmap& pixels, int64_t column);
    // Finishes the rows above band, the band of the next cell.
    void MoveTo(int64_t band);
    // Finishes every row that reaches above the picture's row bandsDone x 32.
    void Finish(int64_t bandsDone);
    // Adds the band's cells into level 6's open row.
    void FoldBand();
    // Writes level's open row into the pyramid and adds it into the level below's.
    void FinishRow(int level);
    OpenRow& Open(int level) { return open_[static_cast<size_t>(level - kCellLevels - 1)]; }
    bool Fill(PyramidStep& step) const;

    const NumberedTiles& tiles_;
    int32_t colCount_;
    int32_t rowCount_;
    int64_t bands_ = 0;  // rows of cells in the export's picture
    std::shared_ptr<Pyramid> pyramid_;
    TileCells cells_;
    int64_t band_ = 0;           // the band being added; those above are finished
    SparseRow bandSums_;         // this band's cells' sums, for level 6
    std::vector<OpenRow> open_;  // levels 6 to the deepest
    SparseRow scratch_;          // for merging rows
    int64_t builtRows_ = 0;
    int64_t drawn_ = 0;
    int64_t unread_ = 0;
    int percent_ = 0;
    bool done_ = false;
    std::exception_ptr failure_;  // the walk's error, thrown by the call after its step
};

}  // namespace tv
