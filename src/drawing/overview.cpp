#include "overview.h"

#include <algorithm>
#include <array>
#include <limits>

#include "catalogue/grid_shape.h"
#include "drawing/export.h"
#include "platform/canvas.h"
#include "platform/errors.h"

namespace tv {

namespace {

// Cell (1, 1) at the picture's top-left corner, as the export places it.
constexpr Placement kExportPlacement{-kCellWidth, -kCellHeight};

// A band goes out at least this often, so that the counts follow a long row of cells.
constexpr int kTilesPerBand = 256;

// length scaled by part / whole, rounded to the nearest, at least 1.
int Scaled(int64_t length, int64_t part, int64_t whole) {
    return static_cast<int>(std::max<int64_t>(1, (length * part * 2 + whole) / (whole * 2)));
}

// How one line of pixels of the map falls on the overview's: the map's pixel p covers
// [p * small, (p + 1) * small) and the overview's pixel q covers [q * large, (q + 1) * large), in
// units of 1 / (small * large) of the map's length, small and large being the two lengths. A map
// pixel lies in one overview pixel, or in two when it covers the edge between them (small <=
// large: the overview is never larger).
struct Share {
    int64_t index;    // the overview pixel that the map pixel starts in
    uint64_t first;   // its part there
    uint64_t second;  // its part in the next one
};

// The shares of the map pixels p, p + 1, ... into shares, found with one division: each pixel
// starts where the one before ends, and passes at most one edge (small <= large).
template <size_t count>
void SharesFrom(int64_t p, int64_t small, int64_t large, std::array<Share, count>& shares) {
    int64_t from = p * small;
    int64_t index = from / large;
    int64_t edge = (index + 1) * large;
    for (Share& share : shares) {
        const int64_t to = from + small;
        share = {index, static_cast<uint64_t>(std::min(to, edge) - from),
                 static_cast<uint64_t>(std::max<int64_t>(0, to - edge))};
        from = to;
        if (from >= edge) {
            ++index;
            edge += large;
        }
    }
}

}  // namespace

MapArea ShownArea(const ViewOffsets& offsets, int width, int height) {
    return {-int64_t{kCellWidth} - offsets.shiftX, -int64_t{kCellHeight} - offsets.shiftY, width,
            height};
}

ViewOffsets CentredOn(int64_t x, int64_t y, int width, int height) {
    const auto shift = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    return {shift(width / 2 - kCellWidth - x), shift(height / 2 - kCellHeight - y)};
}

OverviewSize FitOverview(int64_t mapWidth, int64_t mapHeight, int limit) {
    if (mapWidth < 1 || mapHeight < 1) return {};
    if (mapWidth <= limit && mapHeight <= limit)
        return {static_cast<int>(mapWidth), static_cast<int>(mapHeight)};
    if (mapWidth >= mapHeight) return {limit, Scaled(mapHeight, limit, mapWidth)};
    return {Scaled(mapWidth, limit, mapHeight), limit};
}

OverviewBuild::OverviewBuild(const NumberedTiles& tiles, int32_t colCount, int limit)
    : tiles_(tiles),
      colCount_(colCount),
      rowCount_(HeightRule(tiles.Files(), colCount)),
      walk_(tiles, colCount, rowCount_),
      cell_(kCellWidth, kCellHeight) {
    if (WalkedCells(colCount_, rowCount_) > 0) {
        mapWidth_ = int64_t{colCount_} * kCellWidth;
        mapHeight_ = (int64_t{rowCount_} + kExtraRows) * kCellHeight;
    }
    size_ = FitOverview(mapWidth_, mapHeight_, limit);
    if (size_.width == 0) {
        done_ = true;
        return;
    }
    // Below 2^46: the grid has at most 11 x 2^31 cells (its last tile's number, and ten more rows
    // of at most 2^31 cells). A pixel's sums stay below 255 times that.
    area_ = static_cast<uint64_t>(mapWidth_) * static_cast<uint64_t>(mapHeight_);
    // A cell's 32 rows of pixels reach this many of the overview's rows from the first on.
    openRows_ =
        static_cast<int>((int64_t{kCellHeight} * size_.height + mapHeight_ - 1) / mapHeight_) + 1;
    sums_.assign(static_cast<size_t>(openRows_) * static_cast<size_t>(size_.width) * 3, 0);
    columnSums_.resize(static_cast<size_t>(openRows_) * kCellWidth * 3);
}

int OverviewBuild::RowsAbove(int64_t y) const {
    return static_cast<int>(y * size_.height / mapHeight_);
}

int OverviewBuild::RowsReached(int64_t y) const {
    return static_cast<int>((y * size_.height + mapHeight_ - 1) / mapHeight_);
}

bool OverviewBuild::Next(OverviewBand& band, const std::atomic<bool>& cancelled) {
    band.top = openTop_;
    band.pixels.Reset(0, 0);
    band.unread.clear();
    const auto counted = [&] {
        band.tilesDrawn = drawn_;
        band.tilesUnread = unread_;
        band.percent = percent_;
        return true;
    };
    if (failure_) std::rethrow_exception(failure_);
    if (done_) return false;
    for (int tiles = 0;;) {
        if (cancelled.load(std::memory_order_relaxed)) return false;
        WalkStep step;
        bool more = false;
        try {
            more = walk_.Next(step);
        } catch (const Error&) {
            // What the walk drew stays: the rows down to the end of the row of cells it reached
            // are given as they are.
            failure_ = std::current_exception();
            done_ = true;
            const Point reached =
                CellCorner(kExportPlacement, colCount_, std::max<int64_t>(walk_.Reached(), 1));
            Finish(RowsReached(reached.y + kCellHeight), band);
            return counted();
        }
        if (!more) {
            done_ = true;
            Finish(size_.height, band);
            return counted();
        }
        if (step.entry == 0) continue;  // black cells add nothing
        const Point at = CellCorner(kExportPlacement, colCount_, step.lastCell);
        // The cells before this one are all walked: the rows above its own are finished.
        const int above = RowsAbove(at.y);
        const bool finished = above > openTop_;
        if (finished) Finish(above, band);
        Canvas canvas(cell_);
        try {
            // The export shows a tile's own cell and nothing beyond it, black where a smaller
            // tile leaves it uncovered.
            const PictureSize size = tile_.Draw(tiles_[static_cast<size_t>(step.entry - 1)], canvas,
                                                0, 0, {{0, 0, kCellWidth, kCellHeight}});
            BlackenBeyond(size);
            AddCell(at);
            ++drawn_;
        } catch (const Error&) {
            ++unread_;
            band.unread.push_back(at);
        }
        percent_ = ExportProgress(static_cast<size_t>(step.entry), tiles_.Size());
        if (finished || ++tiles == kTilesPerBand) return counted();
    }
}

void OverviewBuild::BlackenBeyond(PictureSize size) {
    const int width = std::clamp(size.width, 0, kCellWidth);
    const int height = std::clamp(size.height, 0, kCellHeight);
    for (int y = 0; y < kCellHeight; ++y) {
        const int from = y < height ? width : 0;
        std::fill(cell_.Row(y) + from, cell_.Row(y) + kCellWidth, 0u);
    }
}

void OverviewBuild::AddCell(Point at) {
    // First down each column of the cell into the overview's rows it reaches, in 32 bits (a
    // channel times a cell's 32 rows of at most 1024 units stays below 2^23); then along those
    // rows into the overview's columns, in 64 bits. The first pass is the bulk of the work, and
    // it runs along whole rows of the cell.
    const int64_t width = size_.width;
    std::array<Share, kCellHeight> rowShares;
    SharesFrom(at.y, size_.height, mapHeight_, rowShares);
    const Share& top = rowShares.front();
    const Share& bottom = rowShares.back();
    const int rows = static_cast<int>(bottom.index - top.index) + (bottom.second != 0 ? 2 : 1);
    const size_t rowValues = size_t{kCellWidth} * 3;
    std::fill_n(columnSums_.begin(), static_cast<size_t>(rows) * rowValues, 0u);
    const auto addRow = [&](const uint32_t* pixel, int row, uint32_t part) {
        uint32_t* red = &columnSums_[static_cast<size_t>(row) * rowValues];
        uint32_t* green = red + kCellWidth;
        uint32_t* blue = green + kCellWidth;
        for (int x = 0; x < kCellWidth; ++x) {
            red[x] += (pixel[x] >> 16 & 0xFF) * part;
            green[x] += (pixel[x] >> 8 & 0xFF) * part;
            blue[x] += (pixel[x] & 0xFF) * part;
        }
    };
    for (int y = 0; y < kCellHeight; ++y) {
        const Share& row = rowShares[static_cast<size_t>(y)];
        const int local = static_cast<int>(row.index - top.index);
        addRow(cell_.Row(y), local, static_cast<uint32_t>(row.first));
        if (row.second != 0) addRow(cell_.Row(y), local + 1, static_cast<uint32_t>(row.second));
    }
    std::array<Share, kCellWidth> columns;
    SharesFrom(at.x, width, mapWidth_, columns);
    for (int row = 0; row < rows; ++row) {
        const uint32_t* channels = &columnSums_[static_cast<size_t>(row) * rowValues];
        uint64_t* sum = &sums_[static_cast<size_t>((top.index + row - openTop_) * width) * 3];
        for (int x = 0; x < kCellWidth; ++x) {
            const Share& column = columns[x];
            uint64_t* pixel = sum + column.index * 3;
            for (int c = 0; c < 3; ++c) {
                const uint64_t value = channels[c * kCellWidth + x];
                pixel[c] += value * column.first;
                // A column's second part lies inside the picture: the map's last pixel ends at
                // its last column's edge.
                if (column.second != 0) pixel[3 + c] += value * column.second;
            }
        }
    }
}

void OverviewBuild::Finish(int end, OverviewBand& band) {
    const int rows = end - openTop_;
    const size_t rowValues = static_cast<size_t>(size_.width) * 3;
    band.top = openTop_;
    band.pixels.Reset(size_.width, rows);
    // Each pixel is its sums' mean over its area, rounded to the nearest; rows beyond the open
    // ones had no tile and stay black.
    for (int y = 0; y < std::min(rows, openRows_); ++y) {
        const uint64_t* sum = &sums_[static_cast<size_t>(y) * rowValues];
        uint32_t* pixel = band.pixels.Row(y);
        for (int x = 0; x < size_.width; ++x, sum += 3) {
            const auto mean = [&](uint64_t value) {
                return static_cast<uint32_t>((value + area_ / 2) / area_);
            };
            pixel[x] = mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
        }
    }
    // The rows still open move up; those that open now start at 0.
    const auto row = [&](int y) { return sums_.begin() + static_cast<ptrdiff_t>(y * rowValues); };
    const int kept = std::max(0, openRows_ - rows);
    if (kept > 0) std::copy(row(rows), row(openRows_), row(0));
    std::fill(row(kept), sums_.end(), 0);
    openTop_ = end;
}

}  // namespace tv
