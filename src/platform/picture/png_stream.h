// The zlib stream of a PNG's IDAT chunks, compressed in parts on a few worker threads: the
// filtered bytes are gathered into parts of 1 MiB, wherever in a row a part ends, each part is
// compressed on its own, and the parts' DEFLATE streams are joined in order into one. The bytes
// are the same whatever the number of threads, and memory is a few parts whatever the picture's
// size or width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tv::png {

struct Part;
class Workers;

class ZlibStream {
  public:
    using Sink = std::function<void(std::span<const uint8_t>)>;

    // The stream's bytes a part gathers.
    static constexpr size_t kPartBytes = size_t{1} << 20;

    // A stream compressed on threads worker threads (one at least), its bytes handed to sink in
    // order, on the calling thread.
    ZlibStream(int threads, Sink sink);
    ZlibStream(const ZlibStream&) = delete;
    ZlibStream& operator=(const ZlibStream&) = delete;
    ~ZlibStream();

    // Adds bytes to the stream, handing each part that fills to the workers. Throws what the sink
    // throws.
    void Write(std::span<const uint8_t> bytes);
    // Hands the rest of the stream to the sink. Throws what the sink throws.
    void Finish();

    // As many threads as processors, but a few at most: the parts in flight grow with them.
    static int DefaultThreads();

  private:
    // Takes a part to fill: a spare one, or a new one.
    void Start();
    void Submit(bool last);
    // Hands the oldest part's bytes to the sink, once it is compressed.
    void Emit();

    size_t maxInFlight_;
    Sink sink_;
    std::unique_ptr<Part> filling_;
    std::deque<std::unique_ptr<Part>> inFlight_;
    std::vector<std::unique_ptr<Part>> spare_;  // parts emitted, kept for their memory
    uint32_t adler_ = 1;                        // Adler-32 of the bytes handed on so far
    std::unique_ptr<Workers> workers_;
};

}  // namespace tv::png
