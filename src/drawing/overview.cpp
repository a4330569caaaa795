#include "overview.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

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

// The steps that draw a tile read ahead of the sums at most: 1 MiB of cells.
constexpr uint64_t kReadAhead = 128;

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

// Blackens what a picture of size, drawn at the corner of cell, leaves of it: the pixels there
// are another tile's.
void BlackenBeyond(Bitmap& cell, PictureSize size) {
    const int width = std::clamp(size.width, 0, kCellWidth);
    const int height = std::clamp(size.height, 0, kCellHeight);
    for (int y = 0; y < kCellHeight; ++y) {
        const int from = y < height ? width : 0;
        std::fill(cell.Row(y) + from, cell.Row(y) + kCellWidth, 0u);
    }
}

}  // namespace

// The tiles of the steps ahead, read by two threads: the build's and a helper that lives as long
// as the readers. The steps are numbered from 0 in walk order and held in a ring of kReadAhead;
// each thread takes the first step nobody has taken, reads its tile into a cell of its own and
// swaps that into the step, unless the step was read meanwhile. The build never waits: when the
// step it adds next is still with the helper and every later one is taken (the helper has been
// held up for as long as the build took to read all of them), it reads that tile itself.
class OverviewBuild::Readers {
  public:
    struct Step {
        int32_t entry = 0;  // the list entry drawn, counted from 1
        Point at;           // its cell's top-left corner, in the export's placement
        Bitmap cell{kCellWidth, kCellHeight};  // the cell as the export shows it, once read
        bool read = false;                     // false: the tile could not be read
        std::exception_ptr error;              // what reading it threw beyond the reader's errors
    };

    explicit Readers(const NumberedTiles& tiles) : tiles_(tiles), steps_(kReadAhead) {
        try {
            helper_ = std::thread([this] { Help(); });
        } catch (const std::system_error&) {
            // No thread to be had: the build reads every tile itself.
        }
    }
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;
    ~Readers() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wanted_.notify_one();
        if (helper_.joinable()) helper_.join();
    }

    // The steps handed over so far.
    uint64_t Filled() const { return filled_; }
    // Step n, to be filled and then handed over: only once step n - kReadAhead has been taken.
    Step& Slot(uint64_t n) { return steps_[n % kReadAhead]; }
    // Hands over the steps up to filled - 1 to be read.
    void Hand(uint64_t filled) {
        {
            const std::lock_guard lock(mutex_);
            for (uint64_t n = filled_; n < filled; ++n) {
                held_[n % kReadAhead] = n;
                done_[n % kReadAhead] = false;
            }
            filled_ = filled;
        }
        wanted_.notify_one();
    }

    // Step n once its tile is read, reading the steps nobody has taken meanwhile; the steps
    // before it have been taken. Throws what reading the tile threw beyond the reader's errors.
    const Step& Take(uint64_t n) {
        std::unique_lock lock(mutex_);
        while (!done_[n % kReadAhead]) {
            // The first step nobody has taken, or this one, which the helper is held up with.
            ReadInto(taken_ < filled_ ? taken_++ : n, mine_, lock);
        }
        lock.unlock();
        const Step& step = Slot(n);
        if (step.error) std::rethrow_exception(step.error);
        return step;
    }

  private:
    // What one thread has read of a step's tile.
    struct Reading {
        Bitmap cell{kCellWidth, kCellHeight};
        bool read = false;
        std::exception_ptr error;
    };

    void Help() {
        TileImage tile;
        Reading reading;
        std::unique_lock lock(mutex_);
        for (;;) {
            wanted_.wait(lock, [&] { return stop_ || taken_ < filled_; });
            if (stop_) return;
            ReadInto(taken_++, reading, lock, &tile);
        }
    }

    // Reads step n's tile, with lock released, into reading, then into the step unless it has
    // been read meanwhile. By the helper's tile when tile is given, else by the build's.
    void ReadInto(uint64_t n, Reading& reading, std::unique_lock<std::mutex>& lock,
                  TileImage* tile = nullptr) {
        const size_t slot = n % kReadAhead;
        const int32_t entry = steps_[slot].entry;
        lock.unlock();
        Read(tile ? *tile : tile_, entry, reading);
        lock.lock();
        if (held_[slot] != n || done_[slot]) return;
        Step& step = steps_[slot];
        std::swap(step.cell, reading.cell);
        step.read = reading.read;
        step.error = std::move(reading.error);
        done_[slot] = true;
    }

    void Read(TileImage& tile, int32_t entry, Reading& reading) const {
        reading.read = false;
        reading.error = nullptr;
        try {
            // The export shows a tile's own cell and nothing beyond it, black where a smaller
            // tile leaves it uncovered.
            Canvas canvas(reading.cell);
            const PictureSize size = tile.Draw(tiles_[static_cast<size_t>(entry - 1)], canvas, 0, 0,
                                               {{0, 0, kCellWidth, kCellHeight}});
            BlackenBeyond(reading.cell, size);
            reading.read = true;
        } catch (const Error&) {
            // Counted as unread.
        } catch (...) {
            reading.error = std::current_exception();
        }
    }

    const NumberedTiles& tiles_;
    std::vector<Step> steps_;
    TileImage tile_;  // the build's thread's
    Reading mine_;    // the build's thread's
    std::mutex mutex_;
    std::condition_variable wanted_;  // steps to read, or the helper to stop
    // Under mutex_:
    uint64_t filled_ = 0;  // written by the build's thread alone, which reads it without the lock
    uint64_t taken_ = 0;   // the steps someone has started reading
    std::array<uint64_t, kReadAhead> held_{};  // the step each slot holds
    std::array<bool, kReadAhead> done_{};      // read
    bool stop_ = false;
    std::thread helper_;
};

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
      walk_(tiles, colCount, rowCount_) {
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

OverviewBuild::~OverviewBuild() = default;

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
    if (!readers_) readers_ = std::make_unique<Readers>(tiles_);
    for (int tiles = 0;;) {
        if (cancelled.load(std::memory_order_relaxed)) return false;
        if (!walked_ && readers_->Filled() - added_ <= kReadAhead / 2) ReadAhead();
        if (added_ == readers_->Filled()) {  // and the walk is over
            done_ = true;
            readers_.reset();
            if (walkError_) {
                // What the walk drew stays: the rows down to the end of the row of cells it
                // reached are given as they are.
                failure_ = walkError_;
                const Point reached =
                    CellCorner(kExportPlacement, colCount_, std::max<int64_t>(failedAt_, 1));
                Finish(RowsReached(reached.y + kCellHeight), band);
            } else {
                Finish(size_.height, band);
            }
            return counted();
        }
        const Readers::Step& step = readers_->Take(added_);
        ++added_;
        // The cells before this one are all walked: the rows above its own are finished.
        const int above = RowsAbove(step.at.y);
        const bool finished = above > openTop_;
        if (finished) Finish(above, band);
        if (step.read) {
            AddCell(step.cell, step.at);
            ++drawn_;
        } else {
            ++unread_;
            band.unread.push_back(step.at);
        }
        percent_ = ExportProgress(static_cast<size_t>(step.entry), tiles_.Size());
        if (finished || ++tiles == kTilesPerBand) return counted();
    }
}

void OverviewBuild::ReadAhead() {
    uint64_t filled = readers_->Filled();
    try {
        while (filled < added_ + kReadAhead) {
            WalkStep step;
            if (!walk_.Next(step)) {
                walked_ = true;
                break;
            }
            if (step.entry == 0) continue;  // black cells add nothing
            Readers::Step& ahead = readers_->Slot(filled++);
            ahead.entry = step.entry;
            ahead.at = CellCorner(kExportPlacement, colCount_, step.lastCell);
        }
    } catch (const Error&) {
        walkError_ = std::current_exception();
        failedAt_ = walk_.Reached();
        walked_ = true;
    }
    readers_->Hand(filled);
}

void OverviewBuild::AddCell(const Bitmap& cell, Point at) {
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
        addRow(cell.Row(y), local, static_cast<uint32_t>(row.first));
        if (row.second != 0) addRow(cell.Row(y), local + 1, static_cast<uint32_t>(row.second));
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
