#include "export.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue/grid_shape.h"
#include "drawing/grid_walk.h"
#include "drawing/tile_image.h"
#include "platform/canvas.h"

namespace tv {

namespace {

// A band of about 4 MiB: large writes, and memory that does not grow with the map's height.
constexpr int64_t kBandBytes = int64_t{4} << 20;

// Cell (1, 1) at the picture's top-left corner.
constexpr Placement kExportPlacement{-kCellWidth, -kCellHeight};

BmpWriter CreatePicture(const TileList& files, int32_t colCount, int32_t& rowCount,
                        const std::string& path) {
    rowCount = HeightRule(files, colCount);
    const int64_t width = int64_t{colCount} * kCellWidth;
    const int64_t height = (int64_t{rowCount} + kExtraRows) * kCellHeight;
    BmpWriter::CheckSize(width, height);
    // The tiles are only read: the picture may not replace one of them.
    return BmpWriter(path, static_cast<int>(width), static_cast<int>(height), files);
}

// The picture's cell rows, a band of them at a time: the walk paints into the band that holds
// its cells, and a band is written as soon as the walk has moved below it. The walk goes through
// the cells in order, so no band is needed again.
class Bands {
  public:
    Bands(BmpWriter& writer, int32_t colCount, int32_t rowCount)
        : writer_(writer),
          width_(colCount * kCellWidth),
          rows_(int64_t{rowCount} + kExtraRows),
          rowsPerBand_(
              std::clamp<int64_t>(kBandBytes / (int64_t{width_} * kCellHeight * 4), 1, rows_)) {
        Start(1);
    }

    // The canvas of the band that holds cell row row, after writing the bands above it.
    Canvas& Holding(int64_t row) {
        while (row > lastRow_) {
            Write();
            Start(lastRow_ + 1);
        }
        return *canvas_;
    }

    int64_t LastRow() const { return lastRow_; }

    void Finish() { Write(); }

  private:
    void Start(int64_t firstRow) {
        firstRow_ = firstRow;
        lastRow_ = std::min(rows_, firstRow + rowsPerBand_ - 1);
        band_.Reset(width_, static_cast<int>((lastRow_ - firstRow_ + 1) * kCellHeight));
        canvas_.emplace(band_, 0, (firstRow_ - 1) * kCellHeight);
        canvas_->SetBrushColor(0x000000);  // every cell is painted black before its tile
    }

    void Write() { writer_.WriteRows(static_cast<int>((firstRow_ - 1) * kCellHeight), band_); }

    BmpWriter& writer_;
    int width_;
    int64_t rows_;
    int64_t rowsPerBand_;
    int64_t firstRow_ = 0;
    int64_t lastRow_ = 0;
    Bitmap band_;
    std::optional<Canvas> canvas_;
};

}  // namespace

int ExportProgress(size_t cursor, size_t count) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(
        std::nearbyint(static_cast<double>(cursor) / (static_cast<double>(count) / 100.0)));
}

PanoramaExport::PanoramaExport(const NumberedTiles& tiles, int32_t colCount, int32_t& rowCount,
                               const std::string& path)
    : tiles_(tiles),
      colCount_(colCount),
      writer_(CreatePicture(tiles.Files(), colCount, rowCount, path)) {
    rowCount_ = rowCount;
}

void PanoramaExport::Run(const std::function<void(int percent)>& progress) {
    Bands bands(writer_, colCount_, rowCount_);
    GridWalk walk(tiles_, colCount_, rowCount_);
    TileImage tile;
    WalkStep step;
    while (walk.Next(step)) {
        for (int64_t first = step.firstCell; first <= step.lastCell;) {
            Canvas& canvas = bands.Holding((first - 1) / colCount_ + 1);
            const int64_t last = std::min(step.lastCell, bands.LastRow() * colCount_);
            PaintBlackCells(canvas, kExportPlacement, colCount_, first, last);
            first = last + 1;
        }
        if (step.entry == 0) continue;
        // What of a tile reaches below its band would be painted over by the cells there, as is
        // all it reaches into after its cell: the band may cut it off.
        const Point corner = CellCorner(kExportPlacement, colCount_, step.lastCell);
        bands.Holding((step.lastCell - 1) / colCount_ + 1)
            .Draw(corner.x, corner.y, tile.Load(tiles_[static_cast<size_t>(step.entry - 1)]));
        progress(ExportProgress(static_cast<size_t>(step.entry), tiles_.Size()));
    }
    bands.Finish();
    writer_.Commit();
}

}  // namespace tv
