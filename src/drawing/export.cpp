#include "export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/grid_shape.h"
#include "drawing/grid_walk.h"
#include "drawing/tile_image.h"
#include "drawing/web_page.h"
#include "platform/canvas.h"

namespace tv {

namespace {

// Cell (1, 1) at the picture's top-left corner.
constexpr Placement kExportPlacement{-kCellWidth, -kCellHeight};

std::unique_ptr<PictureWriter> CreatePicture(const TileList& files, int32_t colCount,
                                             int32_t& rowCount,
                                             const PanoramaExport::MakeWriter& makeWriter) {
    rowCount = HeightRule(files, colCount);
    const int64_t width = int64_t{colCount} * kCellWidth;
    const int64_t height = (int64_t{rowCount} + kExtraRows) * kCellHeight;
    return makeWriter(width, height);
}

// The walk's drawn entries, band by band: each step that meets a cell up to a given one, in walk
// order; a step that reaches further waits for the band that holds its cell.
class StepsInOrder {
  public:
    StepsInOrder(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount)
        : walk_(tiles, colCount, rowCount) {}

    // The next step that draws an entry at a cell up to lastCell; false when there is none.
    // Throws the walk's errors.
    bool Next(int64_t lastCell, WalkStep& step) {
        for (;;) {
            if (!waiting_) {
                if (finished_ || !walk_.Next(step_)) {
                    finished_ = true;
                    return false;
                }
            }
            waiting_ = step_.lastCell > lastCell;
            if (waiting_) return false;
            if (step_.entry != 0) {
                step = step_;
                return true;
            }
        }
    }

  private:
    GridWalk walk_;
    WalkStep step_;
    bool waiting_ = false;   // step_ lies beyond the cells asked for so far
    bool finished_ = false;  // every cell has been walked
};

}  // namespace

int ExportProgress(size_t cursor, size_t count) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(
        std::nearbyint(static_cast<double>(cursor) / (static_cast<double>(count) / 100.0)));
}

PanoramaExport::PanoramaExport(const NumberedTiles& tiles, int32_t colCount, int32_t& rowCount,
                               const std::string& path, const BandBudget& budget)
    : PanoramaExport(
          tiles, colCount, rowCount,
          [&path, &tiles](int64_t width, int64_t height) -> std::unique_ptr<PictureWriter> {
              // A web page takes the maps a BMP file takes, and says so in the same words.
              CheckPictureSize(path, width, height);
              if (IsWebPageName(path))
                  return std::make_unique<WebPageWriter>(path, static_cast<int>(width),
                                                         static_cast<int>(height), tiles.Files(),
                                                         WebPageTitle(tiles.Files().front()));
              // The tiles are only read: the picture may not replace one of them.
              return MakePictureWriter(path, static_cast<int>(width), static_cast<int>(height),
                                       tiles.Files());
          },
          budget) {}

PanoramaExport::PanoramaExport(const NumberedTiles& tiles, int32_t colCount, int32_t& rowCount,
                               const MakeWriter& makeWriter, const BandBudget& budget)
    : tiles_(tiles),
      colCount_(colCount),
      writer_(CreatePicture(tiles.Files(), colCount, rowCount, makeWriter)) {
    rowCount_ = rowCount;
    // Bands are full-width pixel rows, as the writer takes them.
    const int64_t pixelRowBytes = int64_t{colCount_} * kCellWidth * 4;
    const int64_t cellRowBytes = pixelRowBytes * kCellHeight;
    bandHeight_ = cellRowBytes <= budget.cutBytes
                      ? std::max<int64_t>(1, budget.rowsBytes / cellRowBytes) * kCellHeight
                      : std::clamp<int64_t>(budget.cutBytes / pixelRowBytes, 1, kCellHeight - 1);
}

void PanoramaExport::Run(const std::function<void(int percent)>& progress) {
    const int width = colCount_ * kCellWidth;
    const int64_t height = (int64_t{rowCount_} + kExtraRows) * kCellHeight;
    StepsInOrder steps(tiles_, colCount_, rowCount_);
    WalkStep step;
    TileImage tile;
    Bitmap band;
    std::vector<Point> drawn;       // the band's pixels where the band before took a tile
    std::vector<int32_t> crossing;  // the entries drawn in the row of cells that bands cut
    // A band of pixel rows ends with its row of cells at the latest.
    const auto bandEnd = [&](int64_t top) {
        if (bandHeight_ >= kCellHeight) return std::min(height, top + bandHeight_);
        return std::min(top + bandHeight_, (top / kCellHeight + 1) * kCellHeight);
    };
    for (int64_t top = 0; top < height;) {
        const int64_t bottom = bandEnd(top);
        // Every cell is painted black before its tile, and a tile shows nothing beyond its own
        // cell (the cells after it paint that over): a band starts black and takes each tile's
        // cell alone, in any order. A band of the same size is made black again where the band
        // before took tiles, rather than all over: the rows below the map's tiles, and the empty
        // cells of a wide map, then cost nothing.
        const int bandHeight = static_cast<int>(bottom - top);
        if (band.Height() != bandHeight) {
            band.Reset(width, bandHeight);
        } else {
            Canvas blank(band);
            blank.SetBrushColor(0x000000);
            for (const Point& at : drawn)
                blank.Rectangle(at.x, at.y, at.x + kCellWidth, at.y + kCellHeight);
        }
        drawn.clear();
        Canvas canvas(band, 0, top);
        const auto draw = [&](int32_t entry, int64_t cell) {
            const Point corner = CellCorner(kExportPlacement, colCount_, cell);
            tile.Draw(tiles_[static_cast<size_t>(entry - 1)], canvas, corner.x, corner.y,
                      {{corner.x, corner.y, corner.x + kCellWidth, corner.y + kCellHeight}});
            drawn.push_back({corner.x, corner.y - top});
        };
        if (top % kCellHeight != 0) {
            // A later band of the same row of cells: the same tiles, their next pixel rows.
            for (const int32_t entry : crossing)
                draw(entry, *tiles_.Numbers()[static_cast<size_t>(entry - 1)]);
        } else {
            crossing.clear();
            const int64_t lastCell = (bottom + kCellHeight - 1) / kCellHeight * colCount_;
            while (steps.Next(lastCell, step)) {
                draw(step.entry, step.lastCell);
                if (bottom % kCellHeight != 0) crossing.push_back(step.entry);
                progress(ExportProgress(static_cast<size_t>(step.entry), tiles_.Size()));
            }
        }
        writer_->WriteRows(static_cast<int>(top), band);
        top = bottom;
    }
    writer_->Commit();
}

}  // namespace tv
