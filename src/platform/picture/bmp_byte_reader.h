// A little-endian cursor over bytes that cannot read past its end: the only way the BMP reader
// looks at a file's headers and compressed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tv {

class BmpByteReader {
  public:
    explicit BmpByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - at_; }
    bool Has(size_t count) const { return count <= Remaining(); }

    // A read that does not fit yields 0 and leaves the cursor at the end, so that a header cut
    // short reads as one whose missing fields are 0.
    uint8_t U8() { return Has(1) ? bytes_[at_++] : Exhaust(); }
    uint16_t U16() {
        if (!Has(2)) return Exhaust();
        const uint16_t value = static_cast<uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return value;
    }
    uint32_t U32() {
        if (!Has(4)) return Exhaust();
        const uint32_t value = bytes_[at_] | bytes_[at_ + 1] << 8 | bytes_[at_ + 2] << 16 |
                               static_cast<uint32_t>(bytes_[at_ + 3]) << 24;
        at_ += 4;
        return value;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    void Skip(size_t count) { at_ += count < Remaining() ? count : Remaining(); }

  private:
    uint8_t Exhaust() {
        at_ = bytes_.size();
        return 0;
    }

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace tv
