#include "tile_cells.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "drawing/tile_image.h"
#include "platform/canvas.h"
#include "platform/errors.h"

namespace tv {

namespace {

// The steps that draw a tile read ahead of the caller at most: 1 MiB of cells.
constexpr uint64_t kReadAhead = 128;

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

// The tiles of the steps ahead, read by two threads: the caller's and a helper that lives as long
// as the readers. The steps are numbered from 0 in walk order and held in a ring of kReadAhead;
// each thread takes the first step nobody has taken, reads its tile into a cell of its own and
// swaps that into the step, unless the step was read meanwhile. The caller never waits: when the
// step it takes next is still with the helper and every later one is taken (the helper has been
// held up for as long as the caller took to read all of them), it reads that tile itself.
class TileCells::Readers {
  public:
    struct Step {
        int32_t entry = 0;                       // the list entry drawn, counted from 1
        int64_t cell = 0;                        // the cell it meets
        Bitmap pixels{kCellWidth, kCellHeight};  // the cell as the export shows it, once read
        bool read = false;                       // false: the tile could not be read
        std::exception_ptr error;                // what reading it threw beyond the reader's errors
    };

    explicit Readers(const NumberedTiles& tiles) : tiles_(tiles), steps_(kReadAhead) {
        try {
            helper_ = std::thread([this] { Help(); });
        } catch (const std::system_error&) {
            // No thread to be had: the caller reads every tile itself.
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
        Bitmap pixels{kCellWidth, kCellHeight};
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
    // been read meanwhile. By the helper's tile when tile is given, else by the caller's.
    void ReadInto(uint64_t n, Reading& reading, std::unique_lock<std::mutex>& lock,
                  TileImage* tile = nullptr) {
        const size_t slot = n % kReadAhead;
        const int32_t entry = steps_[slot].entry;
        lock.unlock();
        Read(tile ? *tile : tile_, entry, reading);
        lock.lock();
        if (held_[slot] != n || done_[slot]) return;
        Step& step = steps_[slot];
        std::swap(step.pixels, reading.pixels);
        step.read = reading.read;
        step.error = std::move(reading.error);
        done_[slot] = true;
    }

    void Read(TileImage& tile, int32_t entry, Reading& reading) const {
        reading.read = false;
        reading.error = nullptr;
        try {
            Canvas canvas(reading.pixels);
            const PictureSize size = tile.Draw(tiles_[static_cast<size_t>(entry - 1)], canvas, 0, 0,
                                               {{0, 0, kCellWidth, kCellHeight}});
            BlackenBeyond(reading.pixels, size);
            reading.read = true;
        } catch (const Error&) {
            // The cell stays black.
        } catch (...) {
            reading.error = std::current_exception();
        }
    }

    const NumberedTiles& tiles_;
    std::vector<Step> steps_;
    TileImage tile_;  // the caller's thread's
    Reading mine_;    // the caller's thread's
    std::mutex mutex_;
    std::condition_variable wanted_;  // steps to read, or the helper to stop
    // Under mutex_:
    uint64_t filled_ = 0;  // written by the caller's thread alone, which reads it without the lock
    uint64_t taken_ = 0;   // the steps someone has started reading
    std::array<uint64_t, kReadAhead> held_{};  // the step each slot holds
    std::array<bool, kReadAhead> done_{};      // read
    bool stop_ = false;
    std::thread helper_;
};

TileCells::TileCells(const NumberedTiles& tiles, int32_t colCount, int32_t rowCount)
    : tiles_(tiles), walk_(tiles, colCount, rowCount) {}

TileCells::~TileCells() = default;

bool TileCells::Next(TileCell& cell) {
    if (!over_ && !readers_) readers_ = std::make_unique<Readers>(tiles_);
    if (!over_ && !walked_ && readers_->Filled() - taken_ <= kReadAhead / 2) ReadAhead();
    if (over_ || taken_ == readers_->Filled()) {  // and the walk is over
        over_ = true;
        readers_.reset();
        if (walkError_) std::rethrow_exception(walkError_);
        return false;
    }
    const Readers::Step& step = readers_->Take(taken_++);
    cell = {step.entry, step.cell, step.read ? &step.pixels : nullptr};
    return true;
}

void TileCells::ReadAhead() {
    uint64_t filled = readers_->Filled();
    try {
        while (filled < taken_ + kReadAhead) {
            WalkStep step;
            if (!walk_.Next(step)) {
                walked_ = true;
                break;
            }
            if (step.entry == 0) continue;  // black cells: nothing to read
            Readers::Step& ahead = readers_->Slot(filled++);
            ahead.entry = step.entry;
            ahead.cell = step.lastCell;
        }
    } catch (const Error&) {
        walkError_ = std::current_exception();
        reached_ = walk_.Reached();
        walked_ = true;
    }
    readers_->Hand(filled);
}

}  // namespace tv
