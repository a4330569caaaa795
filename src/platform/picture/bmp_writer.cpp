#include "bmp_writer.h"

#include <limits.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "bmp_format.h"
#include "platform/errors.h"

namespace tv {

namespace {

constexpr uint64_t kBytesPerPixel = 4;
// The pixels follow the two headers directly: no masks, no colour table.
constexpr size_t kHeadersSize = bmp::kFileHeaderSize + bmp::kInfoHeaderSize;

// A pixel 0x00RRGGBB lies in memory as the bytes blue, green, red, 0 only on a little-endian
// machine: rows then go to the file as they are, without a copy.
static_assert(std::endian::native == std::endian::little,
              "BmpWriter writes the pixels' memory as the file's blue, green, red, 0 bytes");

std::string SizeText(int64_t width, int64_t height) {
    return "A picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

void PutU16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* at, uint32_t value) {
    PutU16(at, value);
    PutU16(at + 2, value >> 16);
}

std::array<uint8_t, kHeadersSize> Headers(int width, int height) {
    const auto imageSize = static_cast<uint32_t>(kBytesPerPixel * static_cast<uint64_t>(width) *
                                                 static_cast<uint64_t>(height));
    std::array<uint8_t, kHeadersSize> headers{};  // every field not set below is 0
    headers[0] = 'B';                             // bfType
    headers[1] = 'M';
    PutU32(&headers[2], kHeadersSize + imageSize);        // bfSize
    PutU32(&headers[10], kHeadersSize);                   // bfOffBits
    PutU32(&headers[14], bmp::kInfoHeaderSize);           // biSize
    PutU32(&headers[18], static_cast<uint32_t>(width));   // biWidth
    PutU32(&headers[22], static_cast<uint32_t>(height));  // biHeight > 0: rows stored bottom-up
    PutU16(&headers[26], 1);                              // biPlanes
    PutU16(&headers[28], 32);                             // biBitCount; biCompression BI_RGB (0)
    PutU32(&headers[34], imageSize);                      // biSizeImage
    return headers;
}

// Black pixels are zero bytes, and a file reads as zeros wherever nothing was written: a block of
// the file that would hold only black is left as a hole. A map's ten rows below its tiles, and
// the empty cells of a wide one, then cost neither writing nor disk space.
constexpr uint64_t kBlockBytes = 4096;

bool AllZero(const uint8_t* bytes, size_t count) {
    static constexpr std::array<uint8_t, kBlockBytes> kZeros{};
    return std::memcmp(bytes, kZeros.data(), count) == 0;
}

// Collects the pieces of memory that go to one stretch of the file, and writes them with one
// pwritev when the stretch breaks off (at a hole) or the pieces are as many as one call takes.
class Stretch {
  public:
    explicit Stretch(ReplacingFile& file) : file_(file) {}

    void Add(const uint8_t* bytes, size_t count, uint64_t offset) {
        if (count_ > 0 && (offset != end_ || count_ == pieces_.size())) Flush();
        if (count_ == 0) start_ = end_ = offset;
        iovec* last = count_ > 0 ? &pieces_[count_ - 1] : nullptr;
        if (last && static_cast<uint8_t*>(last->iov_base) + last->iov_len == bytes)
            last->iov_len += count;
        else
            pieces_[count_++] = {const_cast<uint8_t*>(bytes), count};
        end_ += count;
    }

    void Flush() {
        if (count_ > 0) file_.WriteAt(std::span(pieces_.data(), count_), start_);
        count_ = 0;
    }

  private:
    ReplacingFile& file_;
    std::array<iovec, IOV_MAX> pieces_;
    size_t count_ = 0;
    uint64_t start_ = 0;
    uint64_t end_ = 0;
};

}  // namespace

const uint64_t BmpWriter::kMaxPixels = (UINT32_MAX - kHeadersSize) / kBytesPerPixel;

void BmpWriter::CheckSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1)
        throw Error(SizeText(width, height) + " is empty and cannot be saved as a BMP file");
    if (width > static_cast<int64_t>(kMaxPixels) || height > static_cast<int64_t>(kMaxPixels) ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels)
        throw Error(SizeText(width, height) + " is too large for a BMP file (at most " +
                    std::to_string(kMaxPixels) + " pixels)");
}

BmpWriter::BmpWriter(std::string path, int width, int height,
                     std::span<const std::string> readOnlyFiles)
    // The size is checked before the target is looked at: a refusal leaves no trace.
    : width_((CheckSize(width, height), width)),
      height_(height),
      file_(std::move(path), readOnlyFiles) {
    const auto headers = Headers(width_, height_);
    file_.WriteAt(headers.data(), headers.size(), 0);
}

void BmpWriter::WriteRows(int firstRow, const Bitmap& band) {
    if (band.Width() != width_ || firstRow < 0 || band.Height() > height_ - firstRow)
        throw std::invalid_argument("BmpWriter::WriteRows: the band does not fit the picture");
    const size_t stride = kBytesPerPixel * static_cast<size_t>(width_);
    const int rowsBelow = height_ - (firstRow + band.Height());
    uint64_t offset = kHeadersSize + stride * static_cast<uint64_t>(rowsBelow);
    // The file holds rows bottom-up: the band's last row goes first, each cut at the file's
    // block boundaries so that black blocks can be passed over.
    Stretch stretch(file_);
    for (int y = band.Height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint8_t*>(band.Row(y));
        for (size_t at = 0; at < stride;) {
            const size_t count =
                std::min<uint64_t>(stride - at, kBlockBytes - offset % kBlockBytes);
            if (!AllZero(row + at, count)) stretch.Add(row + at, count, offset);
            at += count;
            offset += count;
        }
    }
    stretch.Flush();
}

void BmpWriter::Commit() {
    // Full length, so that rows no band covered read as black rather than as a short file.
    file_.Resize(kHeadersSize +
                 kBytesPerPixel * static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_));
    file_.Commit();
}

void WriteBmp(const std::string& path, const Bitmap& picture) {
    BmpWriter writer(path, picture.Width(), picture.Height());
    writer.WriteRows(0, picture);
    writer.Commit();
}

}  // namespace tv
