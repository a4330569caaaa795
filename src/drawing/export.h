// The export: the whole grid walked in export placement, without offsets or culling, and written
// as one picture file (a 32-bit BMP, or a PNG for a name ending in ".png") a band of full-width
// pixel rows at a time, so that memory stays flat however tall or wide the map is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/numbered_tiles.h"
#include "platform/picture/picture_writer.h"

namespace tv {

// The progress value after the tile of entry number cursor (counted from 1) of count is drawn:
// cursor / (count / 100) rounded to the nearest integer, halves to even.
int ExportProgress(size_t cursor, size_t count);

// How much of the picture one band holds: as many whole rows of cells as fit in rowsBytes (one
// at least), for large writes and memory that does not grow with the map's height. A row of
// cells larger than cutBytes is cut into bands of as many full-width pixel rows as fit in
// cutBytes (one at least), and each of its tiles is read again for every band; so cutBytes is
// larger, to read each tile only a few times.
struct BandBudget {
    int64_t rowsBytes = int64_t{4} << 20;
    int64_t cutBytes = int64_t{32} << 20;
};

class PanoramaExport {
  public:
    // Makes the writer for a picture of width x height pixels, or throws when the picture is
    // empty or too large for it or its target is refused.
    using MakeWriter = std::function<std::unique_ptr<PictureWriter>(int64_t width, int64_t height)>;

    // Everything that can fail before a tile is read: stores the height rule in rowCount (throws
    // EDivByZero or EConvertError), refuses a picture of colCount x 64 by (rowCount + 10) x 32
    // pixels that is empty or too large for the file's format (chosen by path's name), and
    // creates the temporary file for path (EFCreateError, also for a path that is one of the
    // tiles or is not a regular file). tiles must not be empty, and must outlive the export.
    PanoramaExport(const NumberedTiles& tiles, int32_t colCount, int32_t& rowCount,
                   const std::string& path, const BandBudget& budget = {});
    // The same into the writer makeWriter makes, such as a PNG on standard output.
    PanoramaExport(const NumberedTiles& tiles, int32_t colCount, int32_t& rowCount,
                   const MakeWriter& makeWriter, const BandBudget& budget = {});

    // Walks the grid into the file and replaces path with it, calling progress with
    // ExportProgress after each drawn tile. Throws the walk's errors and the writer's; path is
    // then as it was.
    void Run(const std::function<void(int percent)>& progress);

  private:
    const NumberedTiles& tiles_;
    int32_t colCount_;
    int32_t rowCount_;
    int64_t bandHeight_;  // pixel rows: whole rows of cells, or a part of one
    std::unique_ptr<PictureWriter> writer_;
};

}  // namespace tv
