/*
 * Checks that bit-field masks are single runs inside the pixel that don't overlap, and builds
 * channels that shift a masked value down and scale it to 8 bits, from a table when the channel is
 * at most 8 bits wide.
 */
#include "bmp_masks.h"

#include <bit>

namespace tv {

namespace {

bool IsOneRun(uint32_t mask) {
    // Shifting the run down to bit 0 leaves 2^n - 1, which shares no bit with its successor: 0x7E0
    // gives 0x3F, and 0x3F & 0x40 is 0.
    const uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

}  // namespace

bool AreValidColourMasks(const std::array<uint32_t, 3>& masks, int bitCount) {
    // A shift by 32 would overflow, so 32 bits takes the whole word; 16 bits gives 0xFFFF.
    const uint32_t pixelBits = bitCount == 32 ? ~uint32_t{0} : (uint32_t{1} << bitCount) - 1;
    uint32_t taken = 0;
    for (const uint32_t mask : masks) {
        if (mask == 0) continue;
        if (!IsOneRun(mask) || (mask & ~pixelBits) != 0 || (mask & taken) != 0) return false;
        taken |= mask;
    }
    return true;
}

BmpChannel::BmpChannel(uint32_t mask)
    : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {
    // Wider channels, such as 10 bits with max 1023, scale each pixel in Scale instead.
    if (max_ >= table_.size()) return;
    for (uint32_t value = 0; value <= max_; ++value)
        table_[value] = static_cast<uint8_t>(Scale(value));
}

uint32_t BmpChannel::Scale(uint32_t value) const {
    if (max_ == 0) return 0;
    // max is odd (2^n - 1), so no quotient lies halfway and adding max / 2 rounds to nearest.
    return static_cast<uint32_t>((uint64_t{value} * 255 + max_ / 2) / max_);
}

}  // namespace tv
