#include "png_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace tv::png {

namespace {

// The filters work on the pixels' own memory, byte by byte, where the left neighbour of a byte is
// the same byte of the pixel before, 4 bytes back. A pixel 0x00RRGGBB lies there as blue, green,
// red and 0: the colours only change places within the pixel, and the top byte, 0 in the pixel,
// its left neighbour and the row above, gives 0 under every filter, so it adds nothing to a sum.
static_assert(std::endian::native == std::endian::little,
              "the filters read a pixel 0x00RRGGBB as the bytes blue, green, red, 0");
constexpr size_t kPixelBytes = 4;
constexpr size_t kFilters = 5;

// 16 bytes at a time with the compiler's vector types (SSE2 on x86-64, NEON on ARM). What a byte
// gives under each filter is the same as one byte at a time below, as the tests check.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words8 = uint16_t __attribute__((vector_size(16)));
constexpr size_t kVector = sizeof(Bytes16);

Bytes16 Load(const uint8_t* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

Bytes16 Min(Bytes16 p, Bytes16 q) {
    return p < q ? p : q;
}
Bytes16 AbsoluteDifference(Bytes16 p, Bytes16 q) {
    return (p < q ? q : p) - Min(p, q);
}

// The neighbour a (left), b (above) or c (above left) nearest to a + b - c, in that order on ties.
// With pa = |b - c| and pb = |a - c|, the distance pc = |a + b - 2c| is pa + pb when b - c and
// a - c have one sign, and |pa - pb| when not; a sum past 255 only needs to stay above pa and pb,
// so it is held at 255.
Bytes16 Paeth(Bytes16 a, Bytes16 b, Bytes16 c) {
    const Bytes16 pa = AbsoluteDifference(b, c), pb = AbsoluteDifference(a, c);
    const Bytes16 sum = pa + pb;
    const Bytes16 held = sum | std::bit_cast<Bytes16>(sum < pa);
    const Bytes16 pc = (b >= c) == (a >= c) ? held : AbsoluteDifference(pa, pb);
    const Bytes16 bOrC = pb <= pc ? b : c;
    return ((pa <= pb) & (pa <= pc)) ? a : bOrC;
}

int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// A byte x filtered: x less the prediction from the byte to its left (a), above it (b) and above
// that (c).
template <FilterType filter, typename Byte>
Byte Residual(Byte x, Byte a, Byte b, Byte c) {
    if constexpr (filter == kNone)
        return x;
    else if constexpr (filter == kSub)
        return Byte(x - a);
    else if constexpr (filter == kUp)
        return Byte(x - b);
    else if constexpr (filter == kAverage)
        return Byte(x - ((a & b) + ((a ^ b) >> 1)));  // (a + b) / 2 without overflow
    else
        return Byte(x - Paeth(a, b, c));
}

// A filtered byte's cost: its absolute value as a signed byte.
uint32_t Cost(uint8_t residual) {
    return std::min<uint32_t>(residual, 256u - residual);
}
Bytes16 Cost(Bytes16 residuals) {
    return Min(residuals, -residuals);
}

using Costs = std::array<uint64_t, kFilters>;

void AddCosts(uint8_t x, uint8_t a, uint8_t b, uint8_t c, Costs& costs) {
    costs[kNone] += Cost(Residual<kNone>(x, a, b, c));
    costs[kSub] += Cost(Residual<kSub>(x, a, b, c));
    costs[kUp] += Cost(Residual<kUp>(x, a, b, c));
    costs[kAverage] += Cost(Residual<kAverage>(x, a, b, c));
    costs[kPaeth] += Cost(Residual<kPaeth>(x, a, b, c));
}

// The 16 costs added pairwise into 8 sums.
Words8 Pairs(Bytes16 costs) {
    const auto words = std::bit_cast<Words8>(costs);
    return (words & 0xFF) + (words >> 8);
}

// Whether the 16 bytes at i, their left neighbours and those above them are all 0: black under
// black, as below a map and in its empty cells, gives 0 under every filter.
bool Black(const uint8_t* row, const uint8_t* up, size_t i) {
    const auto any = std::bit_cast<std::array<uint64_t, 2>>(
        Load(row + i) | Load(row + i - kPixelBytes) | Load(up + i) | Load(up + i - kPixelBytes));
    return (any[0] | any[1]) == 0;
}

// Adds the costs of the bytes from i on, 16 at a time while 16 are left, into costs; returns
// where it stopped. Each 16-bit sum takes two costs of at most 128 a step: 255 steps at most
// before they are added up. Black is passed over between the steps, where it costs a test.
size_t AddVectorCosts(const uint8_t* row, const uint8_t* up, size_t i, size_t n, Costs& costs) {
    while (n - i >= kVector) {
        while (n - i >= kVector && Black(row, up, i)) i += kVector;
        std::array<Words8, kFilters> sums{};
        for (int step = 0; step < 255 && n - i >= kVector; ++step, i += kVector) {
            const Bytes16 x = Load(row + i), a = Load(row + i - kPixelBytes), b = Load(up + i),
                          c = Load(up + i - kPixelBytes);
            sums[kNone] += Pairs(Cost(Residual<kNone>(x, a, b, c)));
            sums[kSub] += Pairs(Cost(Residual<kSub>(x, a, b, c)));
            sums[kUp] += Pairs(Cost(Residual<kUp>(x, a, b, c)));
            sums[kAverage] += Pairs(Cost(Residual<kAverage>(x, a, b, c)));
            sums[kPaeth] += Pairs(Cost(Residual<kPaeth>(x, a, b, c)));
        }
        for (size_t filter = 0; filter < kFilters; ++filter)
            for (size_t lane = 0; lane < kVector / 2; ++lane) costs[filter] += sums[filter][lane];
    }
    return i;
}

// Writes the filtered pixels' bytes red, green, blue: pixel p's blue, green, red at 4p.
void Pack(const uint8_t* filtered, size_t pixels, uint8_t* out) {
    for (size_t p = 0; p < pixels; ++p, filtered += kPixelBytes, out += 3) {
        out[0] = filtered[2];
        out[1] = filtered[1];
        out[2] = filtered[0];
    }
}

// The same for 4 pixels at once, with whole words: a pixel's bytes blue, green, red, 0 are the
// word 0x00RRGGBB, whose bytes reversed and shifted down lie as red, green, blue, 0.
void PackGroup(Bytes16 filtered, uint8_t* out) {
    std::array<uint32_t, 4> pixels{};
    std::memcpy(pixels.data(), &filtered, sizeof pixels);
    for (uint32_t& pixel : pixels) pixel = __builtin_bswap32(pixel) >> 8;
    const uint64_t first = pixels[0] | uint64_t{pixels[1]} << 24 | uint64_t{pixels[2]} << 48;
    const uint32_t second = pixels[2] >> 16 | pixels[3] << 8;
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + sizeof first, &second, sizeof second);
}

template <FilterType filter>
void Apply(const uint8_t* row, const uint8_t* up, size_t begin, size_t end, uint8_t* out) {
    if (begin == 0 && end > 0) {  // the first pixel, whose left neighbours are 0
        std::array<uint8_t, kPixelBytes> first{};
        for (size_t i = 0; i < kPixelBytes; ++i)
            first[i] = Residual<filter, uint8_t>(row[i], 0, up[i], 0);
        Pack(first.data(), 1, out);
        begin = 1;
        out += 3;
    }
    // The pixels in groups of 4, 16 bytes filtered at once; black passed over as in the costs.
    constexpr size_t kGroup = kVector / kPixelBytes;
    size_t p = begin;
    while (end - p >= kGroup) {
        for (; end - p >= kGroup && Black(row, up, p * kPixelBytes); p += kGroup, out += 3 * kGroup)
            std::fill_n(out, 3 * kGroup, uint8_t{0});
        for (int step = 0; step < 64 && end - p >= kGroup; ++step, p += kGroup, out += 3 * kGroup) {
            const size_t i = p * kPixelBytes;
            PackGroup(Residual<filter>(Load(row + i), Load(row + i - kPixelBytes), Load(up + i),
                                       Load(up + i - kPixelBytes)),
                      out);
        }
    }
    for (; p < end; ++p, out += 3) {
        std::array<uint8_t, kPixelBytes> bytes{};
        for (size_t k = 0; k < kPixelBytes; ++k) {
            const size_t i = p * kPixelBytes + k;
            bytes[k] =
                Residual<filter, uint8_t>(row[i], row[i - kPixelBytes], up[i], up[i - kPixelBytes]);
        }
        Pack(bytes.data(), 1, out);
    }
}

const uint8_t* Bytes(const uint32_t* pixels) {
    return reinterpret_cast<const uint8_t*>(pixels);
}

}  // namespace

FilterType ChooseFilter(const uint32_t* up, const uint32_t* row, size_t width) {
    const uint8_t* x = Bytes(row);
    const uint8_t* b = Bytes(up);
    const size_t n = kPixelBytes * width;
    Costs costs{};
    for (size_t i = 0; i < std::min(n, kPixelBytes); ++i) AddCosts(x[i], 0, b[i], 0, costs);
    size_t i = std::min(n, kPixelBytes);
    i = AddVectorCosts(x, b, i, n, costs);
    for (; i < n; ++i) AddCosts(x[i], x[i - kPixelBytes], b[i], b[i - kPixelBytes], costs);
    size_t best = kNone;
    for (size_t filter = kSub; filter < kFilters; ++filter)
        if (costs[filter] < costs[best]) best = filter;
    return FilterType(best);
}

void ApplyFilter(FilterType filter, const uint32_t* up, const uint32_t* row, size_t begin,
                 size_t end, uint8_t* out) {
    switch (filter) {
        case kNone:
            return Apply<kNone>(Bytes(row), Bytes(up), begin, end, out);
        case kSub:
            return Apply<kSub>(Bytes(row), Bytes(up), begin, end, out);
        case kUp:
            return Apply<kUp>(Bytes(row), Bytes(up), begin, end, out);
        case kAverage:
            return Apply<kAverage>(Bytes(row), Bytes(up), begin, end, out);
        case kPaeth:
            return Apply<kPaeth>(Bytes(row), Bytes(up), begin, end, out);
    }
}

}  // namespace tv::png
