#include "png_stream.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "png_join.h"

namespace tv::png {

namespace {

// Each compressing thread holds a part before and after compression (2 MiB) and its compressor's
// tables (half a MiB): beyond 4 the widest picture of noise would pass 64 MiB, and the thread
// that reads the tiles and filters the rows is the slower one by then.
constexpr int kMaxThreads = 4;
// The compression level of zlib's and Pillow's default: most of the gain, at a fraction of the
// time of the highest levels.
constexpr int kLevel = 6;
// CMF: deflate with a 32 KiB window; FLG: the default level's code and the check bits that make
// the pair a multiple of 31.
constexpr uint8_t kZlibHeader[] = {0x78, 0x9C};
// What LeaveOpen may add to a part's compressed bytes.
constexpr size_t kOpenEndBytes = 5;

struct Buffer {
    std::unique_ptr<uint8_t[]> bytes;
    size_t capacity = 0;

    // Room for size bytes, with what it held no longer kept.
    uint8_t* Reserve(size_t size) {
        if (capacity < size) {
            bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
            capacity = size;
        }
        return bytes.get();
    }
};

bool AllZero(const uint8_t* bytes, size_t size) {
    uint8_t any = 0;
    for (size_t i = 0; i < size; ++i) any |= bytes[i];
    return any == 0;
}

}  // namespace

// A part of the stream on its way through the workers: its bytes, then their compressed form and
// Adler-32. Its buffers are kept from one part to the next, so the steady state allocates nothing.
struct Part {
    Buffer input{std::make_unique_for_overwrite<uint8_t[]>(ZlibStream::kPartBytes),
                 ZlibStream::kPartBytes};
    size_t size = 0;
    bool last = false;
    Buffer output;
    size_t outputSize = 0;
    uint32_t adler = 1;
    bool done = false;
    std::exception_ptr error;
};

namespace {

// A worker's compressor and joiner, made once and used for each of its parts.
class Compressor {
  public:
    Compressor() : compressor_(libdeflate_alloc_compressor(kLevel)) {
        if (compressor_ == nullptr) throw std::bad_alloc();
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() { libdeflate_free_compressor(compressor_); }

    void Compress(Part& part);

  private:
    libdeflate_compressor* compressor_;
    StreamJoiner joiner_;
    // A full part of zeros only (the black below a map and in its empty cells) compresses to the
    // same bytes each time: those of the first, kept.
    std::vector<uint8_t> zeros_;
};

void Compressor::Compress(Part& part) {
    const uint8_t* input = part.input.bytes.get();
    part.adler = libdeflate_adler32(1, input, part.size);
    const bool zeros =
        !part.last && part.size == ZlibStream::kPartBytes && AllZero(input, part.size);
    if (zeros && !zeros_.empty()) {
        std::copy(zeros_.begin(), zeros_.end(), part.output.Reserve(zeros_.size()));
        part.outputSize = zeros_.size();
        return;
    }
    const size_t bound = libdeflate_deflate_compress_bound(compressor_, part.size) + kOpenEndBytes;
    uint8_t* output = part.output.Reserve(bound);
    size_t size = libdeflate_deflate_compress(compressor_, input, part.size, output, bound);
    if (size == 0) throw std::logic_error("Compress: the bound was too small");
    if (!part.last) size = joiner_.LeaveOpen(output, size);
    part.outputSize = size;
    if (zeros) zeros_.assign(output, output + size);
}

}  // namespace

// Threads that take parts from a queue and compress them.
class Workers {
  public:
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        for (auto& thread : threads_) thread.request_stop();
        queued_.notify_all();
    }

    void Add(Part* part) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(part);
        }
        queued_.notify_one();
    }

    void WaitFor(const Part& part) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&part] { return part.done; });
    }

  private:
    void Work(const std::stop_token& stop) {
        std::unique_ptr<Compressor> compressor;
        for (;;) {
            Part* part = nullptr;
            {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, stop, [this] { return !queue_.empty(); });
                if (stop.stop_requested()) break;
                part = queue_.front();
                queue_.pop_front();
            }
            try {
                if (!compressor) compressor = std::make_unique<Compressor>();
                compressor->Compress(*part);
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

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::deque<Part*> queue_;
    std::vector<std::jthread> threads_;  // last: stopped and joined before the rest goes
};

ZlibStream::ZlibStream(int threads, Sink sink)
    : maxInFlight_(static_cast<size_t>(std::max(threads, 1)) + 1),
      sink_(std::move(sink)),
      workers_(std::make_unique<Workers>(std::max(threads, 1))) {
    sink_(kZlibHeader);
}

ZlibStream::~ZlibStream() = default;

int ZlibStream::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

void ZlibStream::Write(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        if (filling_ && filling_->size == kPartBytes) Submit(false);
        if (!filling_) Start();
        const size_t count = std::min(bytes.size(), kPartBytes - filling_->size);
        std::copy_n(bytes.begin(), count, filling_->input.bytes.get() + filling_->size);
        filling_->size += count;
        bytes = bytes.subspan(count);
    }
}

void ZlibStream::Start() {
    if (spare_.empty()) {
        filling_ = std::make_unique<Part>();
    } else {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
    filling_->size = 0;
    filling_->done = false;
    filling_->error = nullptr;
}

void ZlibStream::Submit(bool last) {
    filling_->last = last;
    workers_->Add(filling_.get());
    inFlight_.push_back(std::move(filling_));
    while (inFlight_.size() > maxInFlight_ || (last && !inFlight_.empty())) Emit();
}

void ZlibStream::Emit() {
    std::unique_ptr<Part> part = std::move(inFlight_.front());
    inFlight_.pop_front();
    workers_->WaitFor(*part);
    if (part->error) std::rethrow_exception(part->error);
    sink_({part->output.bytes.get(), part->outputSize});
    adler_ = static_cast<uint32_t>(
        adler32_combine(adler_, part->adler, static_cast<z_off_t>(part->size)));
    spare_.push_back(std::move(part));
}

void ZlibStream::Finish() {
    // The last part is compressed as it is, its final block ending the DEFLATE stream; an empty
    // one is one empty final block.
    if (!filling_) Start();
    Submit(true);
    const uint8_t trailer[] = {static_cast<uint8_t>(adler_ >> 24),
                               static_cast<uint8_t>(adler_ >> 16),
                               static_cast<uint8_t>(adler_ >> 8), static_cast<uint8_t>(adler_)};
    sink_(trailer);
}

}  // namespace tv::png
