// libFuzzer entry point for the BMP reader: any bytes must end in a tv::Error or in a picture
// within the reader's pixel cap whose every pixel is 0x00RRGGBB; the headers alone must give the
// whole file's verdict; and any part of the picture must decode, at its own size, to exactly what
// the whole picture holds there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/errors.h"
#include "platform/picture/bmp_header.h"
#include "platform/picture/bmp_reader.h"

namespace {

// Pictures above this many pixels have their headers checked and a part decoded, not the whole:
// zeroing up to 256 MiB for a file of a few bytes takes tens of milliseconds and would starve the
// search, and the decoders' code does not depend on the picture's size.
constexpr uint64_t kMaxDecodedPixels = uint64_t{1} << 20;

uint64_t Area(const tv::BmpRect& rect) {
    return rect.Empty() ? 0
                        : static_cast<uint64_t>(rect.right - rect.left) *
                              static_cast<uint64_t>(rect.bottom - rect.top);
}

// A part of a width x height picture chosen by the file's last 8 bytes (pixel data as well; any
// bytes do): each edge anywhere from a pixel before the picture to a pixel after it.
tv::BmpRect PartOf(std::span<const uint8_t> file, int width, int height) {
    if (file.size() < 8) return tv::kWholeBmp;
    const uint8_t* at = file.data() + file.size() - 8;
    const auto edge = [&at](int extent) {
        const int value = at[0] | at[1] << 8;
        at += 2;
        return value % (extent + 3) - 1;
    };
    const int left = edge(width);
    const int top = edge(height);
    return {left, top, edge(width), edge(height)};
}

tv::BmpRect Clipped(const tv::BmpRect& rect, int width, int height) {
    const tv::BmpRect inside{std::max(rect.left, 0), std::max(rect.top, 0),
                             std::min(rect.right, width), std::min(rect.bottom, height)};
    return inside.Empty() ? tv::BmpRect{} : inside;
}

void CheckPixels(const tv::Bitmap& bitmap) {
    const size_t pixels =
        static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
    for (size_t i = 0; i < pixels; ++i)
        if (bitmap.Data()[i] > 0xFFFFFF) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    tv::BmpLayout layout;
    const tv::BmpFault fault = tv::ReadBmpLayout(file, layout);
    // The headers alone, as the open dialog's preview reads them, say what the whole file says.
    tv::BmpLayout fromHeaders;
    const auto headers = file.first(std::min(size, tv::kMaxBmpHeadersBytes));
    if (tv::ReadBmpLayout(headers, size, fromHeaders) != fault) std::abort();
    if (fault != tv::BmpFault::kNone) {
        tv::Bitmap bitmap;
        try {
            tv::BmpReader::Decode(file, bitmap);
        } catch (const tv::Error&) {
            return 0;
        }
        if (size != 0) std::abort();  // only an empty file decodes without headers
        return 0;
    }
    if (fromHeaders.width != layout.width || fromHeaders.height != layout.height) std::abort();
    const tv::BmpRect picture{0, 0, layout.width, layout.height};
    if (Area(picture) > tv::kMaxBmpPixels) std::abort();

    // Fresh bitmaps each time: their memory is exactly the pixels, so AddressSanitizer sees a
    // write past the last row.
    tv::Bitmap whole;
    if (Area(picture) <= kMaxDecodedPixels) {
        tv::BmpReader::Decode(file, whole);
        if (whole.Width() != layout.width || whole.Height() != layout.height) std::abort();
        CheckPixels(whole);
    }
    const tv::BmpRect part = PartOf(file, layout.width, layout.height);
    const tv::BmpRect expected = Clipped(part, layout.width, layout.height);
    if (Area(expected) > kMaxDecodedPixels) return 0;
    tv::Bitmap piece;
    if (tv::BmpReader::Decode(file, part, piece) != expected) std::abort();
    if (piece.Width() != expected.right - expected.left ||
        piece.Height() != expected.bottom - expected.top)
        std::abort();
    CheckPixels(piece);
    if (whole.Empty()) return 0;
    for (int y = expected.top; y < expected.bottom; ++y)
        for (int x = expected.left; x < expected.right; ++x)
            if (piece.Pixel(x - expected.left, y - expected.top) != whole.Pixel(x, y)) std::abort();
    return 0;
}
