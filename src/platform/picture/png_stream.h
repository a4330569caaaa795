// The zlib stream of a PNG's IDAT chunks, made in parts on a few worker threads: rows are
// gathered into parts of about a MiB, each part filtered and compressed on its own, and the
// parts' DEFLATE streams joined in order into one. The bytes are the same whatever the number of
// threads, and memory stays bounded whatever the picture's size.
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

    // A stream for rowCount rows of rowBytes unfiltered bytes each, compressed on threads worker
    // threads (one at least), its bytes handed to sink in order, on the calling thread.
    ZlibStream(size_t rowBytes, int64_t rowCount, int threads, Sink sink);
    ZlibStream(const ZlibStream&) = delete;
    ZlibStream& operator=(const ZlibStream&) = delete;
    ~ZlibStream();

    // Room for the next row's unfiltered bytes, valid until AddRow.
    uint8_t* NextRow();
    // Takes the row written at NextRow. Throws what the sink throws.
    void AddRow();
    // Hands the rest of the stream to the sink, once every row is added. Throws what the sink
    // throws.
    void Finish();

    // As many threads as processors, but a few at most: the parts in flight grow with them.
    static int DefaultThreads();

  private:
    void Submit();
    // Hands the oldest part's bytes to the sink, once it is compressed.
    void Emit();

    size_t rowBytes_;
    int64_t rowsLeft_;
    size_t partRows_;
    size_t maxInFlight_;
    Sink sink_;
    std::shared_ptr<Part> filling_;
    size_t filled_ = 0;
    std::deque<std::shared_ptr<Part>> inFlight_;
    std::vector<uint8_t> lastRow_;  // the row above the part being filled
    uint32_t adler_ = 1;            // Adler-32 of the filtered bytes handed on so far
    std::unique_ptr<Workers> workers_;
};

}  // namespace tv::png
