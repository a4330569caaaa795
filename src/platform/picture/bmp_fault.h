// Every reason the BMP reader refuses a file, and the runtime message each one shows.
#pragma once

#include <cstdint>

namespace tv {

enum class BmpFault : uint8_t {
    kNone,
    kShortFileHeader,    // the file ends inside its 14-byte file header
    kShortInfoHeader,    // the file ends inside the information header or the masks after it
    kNoSignature,        // bfType is not "BM"
    kUnknownHeaderSize,  // biSize names no header we know
    kBadPlanes,          // biPlanes is not 1
    kBadWidth,           // biWidth is not positive
    kBadHeight,          // biHeight is 0
    kTooManyPixels,      // more than kMaxBmpPixels: the header alone must not claim gigabytes
    kBadBitCount,        // biBitCount is not 1, 4, 8, 16, 24 or 32
    kBadCompression,     // biCompression is unknown or does not go with the bit count or header
    kTopDownRle,         // run-length data cannot be stored top-down
    kBadMasks,           // a colour mask is not one run of bits, overlaps another or the pixel
    kBadPixelOffset,     // bfOffBits lies inside the headers or past the end of the file
    kBadColourCount,     // biClrUsed exceeds what the bit count can index
};

// The most pixels (biWidth * |biHeight|) a file may claim: 8192 x 8192, far above a tile.
inline constexpr uint64_t kMaxBmpPixels = uint64_t{1} << 26;

// Throws the runtime error for fault: EReadError when the file ends inside its headers,
// EInvalidGraphic for everything else.
[[noreturn]] void ThrowBmpFault(BmpFault fault);

}  // namespace tv
