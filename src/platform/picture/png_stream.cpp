#include "png_stream.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "png_filter.h"

namespace tv::png {

namespace {

// Unfiltered bytes per part: large enough that a part's fresh start costs the compression little,
// small enough that the parts in flight stay a few MiB.
constexpr size_t kPartBytes = size_t{1} << 20;
constexpr int kMaxThreads = 8;
// The compression level of zlib's and Pillow's default: most of the gain, at a fraction of the
// time of the highest levels.
constexpr int kLevel = 6;
// CMF: deflate with a 32 KiB window; FLG: the default level's code and the check bits that make
// the pair a multiple of 31.
constexpr uint8_t kZlibHeader[] = {0x78, 0x9C};
// An empty stored block's LEN (0) and NLEN (its complement), after its header bits.
constexpr uint8_t kEmptyStoredBlock[] = {0x00, 0x00, 0xFF, 0xFF};

// Turns a raw DEFLATE stream into one that other blocks may follow: clears BFINAL in its last
// block's header and appends an empty stored block, which ends the stream on a byte boundary
// (as zlib's Z_SYNC_FLUSH does). The block boundaries are found by zlib's inflate, which stops
// at each one with Z_BLOCK.
class NonFinal {
  public:
    NonFinal() : junk_(size_t{1} << 16) {
        if (inflateInit2(&inflater_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    }
    NonFinal(const NonFinal&) = delete;
    NonFinal& operator=(const NonFinal&) = delete;
    ~NonFinal() { inflateEnd(&inflater_); }

    void Apply(std::vector<uint8_t>& deflated) {
        inflateReset(&inflater_);
        inflater_.next_in = deflated.data();
        inflater_.avail_in = 0;
        size_t headerByte = 0;  // where the block being decoded begins: byte, and bit in it
        int headerBit = 0;
        for (;;) {
            if (inflater_.avail_in == 0) {
                // zlib counts its input in 32 bits: a part of a very wide row comes in pieces.
                const auto left =
                    static_cast<size_t>(deflated.data() + deflated.size() - inflater_.next_in);
                if (left == 0)
                    throw std::logic_error("NonFinal: the compressor's output ends early");
                inflater_.avail_in = static_cast<uInt>(std::min<size_t>(left, UINT_MAX));
            }
            inflater_.next_out = junk_.data();
            inflater_.avail_out = static_cast<uInt>(junk_.size());
            const int result = inflate(&inflater_, Z_BLOCK);
            if (result != Z_OK && result != Z_BUF_ERROR)
                throw std::logic_error("NonFinal: the compressor's output does not inflate");
            if ((inflater_.data_type & 128) == 0) continue;  // inside a block, output full
            const auto consumed = static_cast<size_t>(inflater_.next_in - deflated.data());
            const int unused = inflater_.data_type & 7;
            if ((inflater_.data_type & 64) != 0) {
                deflated[headerByte] &= static_cast<uint8_t>(~(1u << headerBit));
                End(deflated, consumed, unused);
                return;
            }
            headerByte = unused == 0 ? consumed : consumed - 1;
            headerBit = unused == 0 ? 0 : 8 - unused;
        }
    }

  private:
    // Cuts the stream after its last block, which ends unused bits short of byte consumed, and
    // appends the empty stored block: 3 header bits of 0 (not final, stored), padding to the
    // byte, LEN 0 and NLEN 0xFFFF.
    static void End(std::vector<uint8_t>& deflated, size_t consumed, int unused) {
        deflated.resize(consumed);
        if (unused > 0) deflated.back() &= static_cast<uint8_t>(0xFF >> unused);
        if (unused < 3) deflated.push_back(0);
        deflated.insert(deflated.end(), std::begin(kEmptyStoredBlock), std::end(kEmptyStoredBlock));
    }

    z_stream inflater_{};
    std::vector<uint8_t> junk_;
};

}  // namespace

// Rows on their way through the workers: unfiltered (after the row above the first), then the
// compressed bytes and the Adler-32 of the filtered ones.
struct Part {
    std::vector<uint8_t> rows;
    size_t rowCount = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uint32_t adler = 1;
    size_t filteredSize = 0;
    bool done = false;
    std::exception_ptr error;
};

namespace {

// A worker's libdeflate compressor and inflater, made once and used for each of its parts.
class Compressor {
  public:
    Compressor() : compressor_(libdeflate_alloc_compressor(kLevel)) {
        if (compressor_ == nullptr) throw std::bad_alloc();
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() { libdeflate_free_compressor(compressor_); }

    void Compress(Part& part, size_t rowBytes);

  private:
    libdeflate_compressor* compressor_;
    NonFinal nonFinal_;
};

void Compressor::Compress(Part& part, size_t rowBytes) {
    std::vector<uint8_t> filtered(part.rowCount * (rowBytes + 1));
    FilterRows(part.rows.data(), part.rows.data() + rowBytes, rowBytes, part.rowCount,
               filtered.data());
    part.rows = {};
    part.filteredSize = filtered.size();
    part.adler = libdeflate_adler32(1, filtered.data(), filtered.size());
    // Room for the stored block NonFinal appends.
    part.deflated.resize(libdeflate_deflate_compress_bound(compressor_, filtered.size()) + 8);
    const size_t size = libdeflate_deflate_compress(compressor_, filtered.data(), filtered.size(),
                                                    part.deflated.data(), part.deflated.size());
    if (size == 0) throw std::logic_error("Compress: the bound was too small");
    part.deflated.resize(size);
    if (!part.last) nonFinal_.Apply(part.deflated);
}

}  // namespace

// Threads that take parts from a queue and compress them.
class Workers {
  public:
    Workers(int count, size_t rowBytes) : rowBytes_(rowBytes) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        for (auto& thread : threads_) thread.request_stop();
        queued_.notify_all();
    }

    void Add(std::shared_ptr<Part> part) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(part));
        }
        queued_.notify_one();
    }

    void WaitFor(const Part& part) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&part] { return part.done; });
    }

  private:
    void Work(const std::stop_token& stop) {
        std::optional<Compressor> compressor;
        for (;;) {
            std::shared_ptr<Part> part;
            {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, stop, [this] { return !queue_.empty(); });
                if (stop.stop_requested()) break;
                part = std::move(queue_.front());
                queue_.pop_front();
            }
            try {
                if (!compressor) compressor.emplace();
                compressor->Compress(*part, rowBytes_);
            } catch (...) {
                part->error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                part->done = true;
            }
            finished_.notify_all();
        }
    }

    size_t rowBytes_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Part>> queue_;
    std::vector<std::jthread> threads_;  // last: stopped and joined before the rest goes
};

ZlibStream::ZlibStream(size_t rowBytes, int64_t rowCount, int threads, Sink sink)
    : rowBytes_(rowBytes),
      rowsLeft_(rowCount),
      partRows_(std::max<size_t>(1, kPartBytes / rowBytes)),
      maxInFlight_(static_cast<size_t>(std::max(threads, 1)) + 2),
      sink_(std::move(sink)),
      lastRow_(rowBytes, 0),
      workers_(std::make_unique<Workers>(std::max(threads, 1), rowBytes)) {
    sink_(kZlibHeader);
}

ZlibStream::~ZlibStream() = default;

int ZlibStream::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

uint8_t* ZlibStream::NextRow() {
    if (rowsLeft_ <= 0) throw std::invalid_argument("ZlibStream: more rows than the picture has");
    if (!filling_) {
        filling_ = std::make_shared<Part>();
        const size_t rows = std::min<size_t>(partRows_, static_cast<size_t>(rowsLeft_));
        filling_->rows.resize((rows + 1) * rowBytes_);
        // The row above the part's first: Up, Average and Paeth read it, so a part's bytes do not
        // depend on where the part begins.
        std::memcpy(filling_->rows.data(), lastRow_.data(), rowBytes_);
        filled_ = 0;
    }
    return filling_->rows.data() + (filled_ + 1) * rowBytes_;
}

void ZlibStream::AddRow() {
    ++filled_;
    --rowsLeft_;
    if (filled_ * rowBytes_ + rowBytes_ == filling_->rows.size()) Submit();
}

void ZlibStream::Submit() {
    filling_->rowCount = filled_;
    filling_->last = rowsLeft_ == 0;
    std::memcpy(lastRow_.data(), filling_->rows.data() + filled_ * rowBytes_, rowBytes_);
    inFlight_.push_back(filling_);
    workers_->Add(std::move(filling_));
    filling_.reset();
    while (inFlight_.size() >= maxInFlight_) Emit();
}

void ZlibStream::Emit() {
    const std::shared_ptr<Part> part = std::move(inFlight_.front());
    inFlight_.pop_front();
    workers_->WaitFor(*part);
    if (part->error) std::rethrow_exception(part->error);
    sink_(part->deflated);
    adler_ = static_cast<uint32_t>(
        adler32_combine(adler_, part->adler, static_cast<z_off_t>(part->filteredSize)));
}

void ZlibStream::Finish() {
    if (rowsLeft_ != 0 || filling_)
        throw std::invalid_argument("ZlibStream: the picture's rows are not all added");
    while (!inFlight_.empty()) Emit();
    const uint8_t trailer[] = {static_cast<uint8_t>(adler_ >> 24),
                               static_cast<uint8_t>(adler_ >> 16),
                               static_cast<uint8_t>(adler_ >> 8), static_cast<uint8_t>(adler_)};
    sink_(trailer);
}

}  // namespace tv::png
