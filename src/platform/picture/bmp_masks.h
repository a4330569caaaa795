// Bit-field pixels (16 and 32 bits per pixel): which colour masks we accept, and how a masked
// channel of any width becomes 8 bits.
#pragma once

#include <array>
#include <cstdint>

namespace tv {

// A mask is accepted when it is 0 (the channel reads as 0) or one run of set bits inside the
// pixel, of any width and position, and shares no bit with the other two.
bool AreValidColourMasks(const std::array<uint32_t, 3>& masks, int bitCount);

// One channel of a valid mask: its value v of maximum max scales to round(v * 255 / max).
class BmpChannel {
  public:
    explicit BmpChannel(uint32_t mask);

    uint32_t Extract(uint32_t pixel) const {
        const uint32_t value = (pixel & mask_) >> shift_;
        return max_ < table_.size() ? table_[value] : Scale(value);
    }

  private:
    uint32_t Scale(uint32_t value) const;

    uint32_t mask_;
    int shift_;
    uint32_t max_;
    // The scaled values of channels up to 8 bits wide, the common ones, to spare a division.
    std::array<uint8_t, 256> table_{};
};

}  // namespace tv
