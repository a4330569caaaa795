#include "png_join.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace tv::png {

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::logic_error(std::string("LeaveOpen: ") + what);
}

// The extra bits after the length symbols 257 .. 285 and the distance symbols 0 .. 29.
constexpr uint8_t kLengthExtraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint8_t kDistanceExtraBits[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kEndOfBlock = 256;
constexpr int kMaxLiteralSymbols = 286;
constexpr int kMaxDistanceSymbols = 30;
// The order in which a dynamic block gives the code lengths of its code-length code.
constexpr uint8_t kLengthCodeOrder[] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                        11, 4,  12, 3, 13, 2, 14, 1, 15};
// An empty stored block's LEN (0) and NLEN (its complement), after its header bits.
constexpr uint8_t kEmptyStoredBlock[] = {0x00, 0x00, 0xFF, 0xFF};

// The stream's bits, first bit of each byte first. Past the stream's end it reads zeros, so that a
// walk never reads outside it, but stops a walk that goes further than 8 bytes past the end.
class BitReader {
  public:
    BitReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

    // Holds 56 bits at least: enough for a length and a distance code with their extra bits.
    void Fill() {
        if (next_ <= size_ && size_ - next_ >= 8) {
            // The next 8 bytes at once, as many whole ones taken as fit. The bits above those
            // held are the stream's next ones too, which the next Fill puts there again.
            uint64_t word;
            std::memcpy(&word, bytes_ + next_, sizeof word);
            static_assert(std::endian::native == std::endian::little);
            buffer_ |= word << held_;
            const int taken = (63 - held_) / 8;
            next_ += static_cast<size_t>(taken);
            held_ += 8 * taken;
            return;
        }
        if (next_ > size_ + 8) Fail("the stream ends early");
        while (held_ < 56) {
            const uint64_t byte = next_ < size_ ? bytes_[next_] : 0;
            ++next_;
            buffer_ |= byte << held_;
            held_ += 8;
        }
    }

    uint64_t Peek() const { return buffer_; }
    void Skip(int count) {
        buffer_ >>= count;
        held_ -= count;
    }
    uint32_t Take(int count) {
        const auto value = static_cast<uint32_t>(buffer_ & ((uint64_t{1} << count) - 1));
        Skip(count);
        return value;
    }

    // The bits read so far.
    uint64_t Position() const { return uint64_t{next_} * 8 - static_cast<uint64_t>(held_); }

    // Passes over the rest of the byte and then count whole bytes.
    void SkipBytes(size_t count) {
        const uint64_t at = (Position() + 7) / 8;
        if (at > size_ || size_ - at < count) Fail("a stored block ends past the stream");
        next_ = at + count;
        buffer_ = 0;
        held_ = 0;
    }

  private:
    const uint8_t* bytes_;
    size_t size_;
    size_t next_ = 0;  // the next byte to take into the buffer
    uint64_t buffer_ = 0;
    int held_ = 0;
};

int Decode(BitReader& bits, const HuffmanTable& table) {
    const uint16_t entry = table.Entry(bits.Peek());
    if (HuffmanTable::Length(entry) == 0) Fail("a code that is not in the block's table");
    bits.Skip(HuffmanTable::Length(entry));
    return HuffmanTable::Symbol(entry);
}

// Passes over a block's literals, lengths and distances up to its end-of-block code.
void SkipCodes(BitReader& bits, const HuffmanTable& literals, const HuffmanTable& distances) {
    for (;;) {
        bits.Fill();
        const int symbol = Decode(bits, literals);
        if (symbol < kEndOfBlock) continue;
        if (symbol == kEndOfBlock) return;
        if (symbol - 257 >= static_cast<int>(sizeof kLengthExtraBits)) Fail("a length symbol");
        bits.Skip(kLengthExtraBits[symbol - 257]);
        const int distance = Decode(bits, distances);
        if (distance >= kMaxDistanceSymbols) Fail("a distance symbol");
        bits.Skip(kDistanceExtraBits[distance]);
    }
}

struct FixedCodes {
    HuffmanTable literals;
    HuffmanTable distances;
};

// The codes of a block of type 1: literal and length codes of 8, 9, 7 and 8 bits; distance codes
// of 5.
const FixedCodes& Fixed() {
    static const FixedCodes codes = [] {
        FixedCodes fixed;
        uint8_t lengths[288];
        std::fill_n(lengths, 144, 8);
        std::fill_n(lengths + 144, 112, 9);
        std::fill_n(lengths + 256, 24, 7);
        std::fill_n(lengths + 280, 8, 8);
        fixed.literals.Build(lengths, 288);
        std::fill_n(lengths, 32, 5);
        fixed.distances.Build(lengths, 32);
        return fixed;
    }();
    return codes;
}

// Appends the empty stored block to the stream whose final block, its header at bit header, ends
// at bit end, the stream's last byte.
size_t Open(uint8_t* stream, size_t size, uint64_t header, uint64_t end) {
    if ((end + 7) / 8 != size) Fail("bytes after the final block");
    stream[header / 8] &= static_cast<uint8_t>(~(1u << (header % 8)));  // BFINAL
    // The stored block's header is 3 bits of 0 (not final, stored) from end on, then bits of 0
    // up to the byte's end.
    if (end % 8 != 0) stream[end / 8] &= static_cast<uint8_t>((1u << (end % 8)) - 1);
    const size_t headerEnd = (end + 3 + 7) / 8;
    std::fill(stream + size, stream + headerEnd, uint8_t{0});
    std::copy(std::begin(kEmptyStoredBlock), std::end(kEmptyStoredBlock), stream + headerEnd);
    return headerEnd + sizeof kEmptyStoredBlock;
}

}  // namespace

void HuffmanTable::Build(const uint8_t* lengths, size_t count) {
    std::array<int, kMaxBits + 1> counts{};
    for (size_t symbol = 0; symbol < count; ++symbol) {
        if (lengths[symbol] > kMaxBits) Fail("a code length");
        ++counts[lengths[symbol]];
    }
    counts[0] = 0;
    // The first code of each length, as canonical Huffman codes are given out; the codes may
    // leave some patterns unused (a block may hold a single distance code) but not take more
    // than there are.
    std::array<uint32_t, kMaxBits + 1> next{};
    int64_t left = 1;
    bits_ = 0;
    for (int length = 1; length <= kMaxBits; ++length) {
        left = left * 2 - counts[length];
        if (left < 0) Fail("code lengths that over-subscribe the code");
        next[length] = (next[length - 1] + static_cast<uint32_t>(counts[length - 1])) << 1;
        if (counts[length] > 0) bits_ = length;
    }
    const size_t size = size_t{1} << bits_;
    std::fill_n(entries_.begin(), size, uint16_t{0});
    for (size_t symbol = 0; symbol < count; ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) continue;
        // The stream gives a code's bits from its highest: the table's index has them reversed.
        const uint32_t code = next[length]++;
        uint32_t reversed = 0;
        for (int bit = 0; bit < length; ++bit)
            reversed |= ((code >> bit) & 1) << (length - 1 - bit);
        const auto entry = static_cast<uint16_t>(symbol << 4 | static_cast<size_t>(length));
        for (size_t at = reversed; at < size; at += size_t{1} << length) entries_[at] = entry;
    }
}

size_t StreamJoiner::LeaveOpen(uint8_t* stream, size_t size) {
    BitReader bits(stream, size);
    for (;;) {
        bits.Fill();
        const uint64_t header = bits.Position();
        const bool final = bits.Take(1) != 0;
        switch (bits.Take(2)) {
            case 0: {  // stored: to the byte's end, LEN, NLEN and LEN bytes
                bits.Skip(static_cast<int>((8 - bits.Position() % 8) % 8));
                const uint32_t length = bits.Take(16);
                if ((bits.Take(16) ^ length) != 0xFFFF) Fail("a stored block's NLEN");
                bits.SkipBytes(length);
                break;
            }
            case 1:
                SkipCodes(bits, Fixed().literals, Fixed().distances);
                break;
            case 2: {
                const int literalCount = static_cast<int>(bits.Take(5)) + 257;
                const int distanceCount = static_cast<int>(bits.Take(5)) + 1;
                const int lengthCodeCount = static_cast<int>(bits.Take(4)) + 4;
                if (literalCount > kMaxLiteralSymbols || distanceCount > kMaxDistanceSymbols)
                    Fail("a dynamic block's counts of codes");
                uint8_t lengths[kMaxLiteralSymbols + kMaxDistanceSymbols] = {};
                for (int i = 0; i < lengthCodeCount; ++i) {
                    bits.Fill();
                    lengths[kLengthCodeOrder[i]] = static_cast<uint8_t>(bits.Take(3));
                }
                lengthCodes_.Build(lengths, sizeof kLengthCodeOrder);
                std::fill(std::begin(lengths), std::end(lengths), uint8_t{0});
                for (int i = 0; i < literalCount + distanceCount;) {
                    bits.Fill();
                    const int symbol = Decode(bits, lengthCodes_);
                    if (symbol < 16) {
                        lengths[i++] = static_cast<uint8_t>(symbol);
                        continue;
                    }
                    // 16 repeats the length before 3 to 6 times; 17 and 18 give 3 to 10 and 11 to
                    // 138 zeros.
                    if (symbol == 16 && i == 0) Fail("a repeat with no length before it");
                    const uint8_t value = symbol == 16 ? lengths[i - 1] : 0;
                    const int repeat = symbol == 16   ? 3 + static_cast<int>(bits.Take(2))
                                       : symbol == 17 ? 3 + static_cast<int>(bits.Take(3))
                                                      : 11 + static_cast<int>(bits.Take(7));
                    if (i + repeat > literalCount + distanceCount) Fail("code lengths' repeat");
                    std::fill_n(lengths + i, repeat, value);
                    i += repeat;
                }
                if (lengths[kEndOfBlock] == 0) Fail("a block without an end-of-block code");
                literals_.Build(lengths, static_cast<size_t>(literalCount));
                distances_.Build(lengths + literalCount, static_cast<size_t>(distanceCount));
                SkipCodes(bits, literals_, distances_);
                break;
            }
            default:
                Fail("a block of type 3");
        }
        if (bits.Position() > uint64_t{size} * 8) Fail("the stream ends early");
        if (final) return Open(stream, size, header, bits.Position());
    }
}

}  // namespace tv::png
