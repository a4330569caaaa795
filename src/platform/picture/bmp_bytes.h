// The bytes of a BMP file as the decoders reach them: the file's first bytes held in memory and
// the rest read on demand, range by range, never past the file's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tv {

class BmpBytes {
  public:
    // A whole file held in memory.
    explicit BmpBytes(std::span<const uint8_t> file) : size_(file.size()), start_(file) {}

    // The open file fd of size bytes, whose first bytes are start; what lies beyond them is read
    // into scratch. fd stays the caller's.
    BmpBytes(int fd, size_t size, std::span<const uint8_t> start, std::vector<uint8_t>& scratch)
        : fd_(fd), size_(size), start_(start), scratch_(&scratch) {}

    size_t Size() const { return size_; }

    // The count bytes from offset, or as many of them as the file holds (fewer when the file has
    // shrunk since it was measured). Valid until the next Read. Throws EReadError when the system
    // cannot read the file.
    std::span<const uint8_t> Read(size_t offset, size_t count);

  private:
    int fd_ = -1;
    size_t size_;
    std::span<const uint8_t> start_;
    std::vector<uint8_t>* scratch_ = nullptr;
};

}  // namespace tv
