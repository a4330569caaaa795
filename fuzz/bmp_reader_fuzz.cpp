// libFuzzer entry point for the BMP reader: any bytes must end in a tv::Error or in a picture
// within the reader's pixel cap whose every pixel is 0x00RRGGBB, and the headers alone must give
// the whole file's verdict.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/bmp_header.h"
#include "platform/bmp_reader.h"
#include "platform/errors.h"

namespace {

// Pictures above this many pixels have their headers checked, not their pixels decoded: zeroing up
// to 256 MiB for a file of a few bytes takes tens of milliseconds and would starve the search, and
// the decoders' code does not depend on the picture's size.
constexpr uint64_t kMaxDecodedPixels = uint64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    tv::BmpLayout layout;
    const tv::BmpFault fault = tv::ReadBmpLayout(file, layout);
    // The headers alone, as the open dialog's preview reads them, say what the whole file says.
    tv::BmpLayout fromHeaders;
    const auto headers = file.first(std::min(size, tv::kMaxBmpHeadersBytes));
    if (tv::ReadBmpLayout(headers, size, fromHeaders) != fault) std::abort();
    if (fault == tv::BmpFault::kNone) {
        if (fromHeaders.width != layout.width || fromHeaders.height != layout.height) std::abort();
        const uint64_t claimed =
            static_cast<uint64_t>(layout.width) * static_cast<uint64_t>(layout.height);
        if (claimed > tv::kMaxBmpPixels) std::abort();
        if (claimed > kMaxDecodedPixels) return 0;
    }
    // A fresh bitmap each time: its memory is exactly the picture, so AddressSanitizer sees a
    // write past the last row.
    tv::Bitmap bitmap;
    try {
        tv::BmpReader::Decode(file, bitmap);
    } catch (const tv::Error&) {
        return 0;
    }
    const size_t pixels =
        static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
    for (size_t i = 0; i < pixels; ++i)
        if (bitmap.Data()[i] > 0xFFFFFF) std::abort();
    return 0;
}
