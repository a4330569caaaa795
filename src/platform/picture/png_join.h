// Joining DEFLATE streams compressed on their own into one, the way pigz does: each but the last
// is left open for the blocks that follow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tv::png {

// A canonical Huffman code's decoding table: indexed by the next Bits() bits of the stream (its
// first bit the lowest), each entry is a symbol and the length of its code, or 0 where no code
// begins so.
class HuffmanTable {
  public:
    // The code of count symbols with these code lengths (0: the symbol has no code). Throws
    // std::logic_error when the lengths over-subscribe the code.
    void Build(const uint8_t* lengths, size_t count);

    int Bits() const { return bits_; }
    uint16_t Entry(uint64_t next) const { return entries_[next & ((1u << bits_) - 1)]; }
    static int Symbol(uint16_t entry) { return entry >> 4; }
    static int Length(uint16_t entry) { return entry & 15; }

  private:
    static constexpr int kMaxBits = 15;  // DEFLATE's longest code
    std::array<uint16_t, size_t{1} << kMaxBits> entries_{};
    int bits_ = 0;
};

// Leaves raw DEFLATE streams open; keeps its decoding tables from one stream to the next.
class StreamJoiner {
  public:
    // Turns the raw DEFLATE stream in stream[0 .. size), as a compressor ends it, into one that
    // other blocks may follow: clears BFINAL in its last block's header and appends an empty
    // stored block, which ends it on a byte boundary (as zlib's Z_SYNC_FLUSH does). The stream
    // grows by at most 5 bytes, for which stream must have room; returns its new size. The last
    // block is found by walking the blocks' codes, without making their output. Throws
    // std::logic_error when the bytes are not one whole DEFLATE stream.
    size_t LeaveOpen(uint8_t* stream, size_t size);

  private:
    HuffmanTable lengthCodes_;
    HuffmanTable literals_;
    HuffmanTable distances_;
};

}  // namespace tv::png
