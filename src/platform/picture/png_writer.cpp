#include "png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "bmp_writer.h"
#include "platform/errors.h"
#include "png_filter.h"

namespace tv {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The bytes of an IDAT chunk, but the last: large enough that the chunks' 12 bytes each cost
// nothing, small enough to gather in memory.
constexpr size_t kImageDataChunk = size_t{1} << 20;
constexpr size_t kPixelBytes = 3;  // red, green, blue

std::string SizeText(int64_t width, int64_t height) {
    return "A picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

void PutU32(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);  // PNG's integers are big-endian
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

std::array<uint8_t, 13> Header(int width, int height) {
    std::array<uint8_t, 13> header{};
    PutU32(&header[0], static_cast<uint32_t>(width));
    PutU32(&header[4], static_cast<uint32_t>(height));
    header[8] = 8;  // bit depth
    header[9] = 2;  // colour type: RGB, no alpha; compression, filter and interlace methods 0
    return header;
}

}  // namespace

void PngWriter::CheckSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1)
        throw Error(SizeText(width, height) + " is empty and cannot be saved as a PNG file");
    // The format takes up to 2^31 - 1 pixels a side; the bound is the BMP file's, so that both
    // formats take the same maps, and a PNG export's work is bounded as a BMP export's is.
    const auto limit = static_cast<int64_t>(BmpWriter::kMaxPixels);
    if (width > limit || height > limit || width * height > limit)
        throw Error(SizeText(width, height) + " is too large for a PNG file (at most " +
                    std::to_string(limit) + " pixels)");
}

PngWriter::PngWriter(std::string path, int width, int height,
                     std::span<const std::string> readOnlyFiles, int threads)
    : PngWriter(width, height, threads) {
    file_.emplace(std::move(path), readOnlyFiles);
    Start();
}

PngWriter::PngWriter(StreamOutput stream, int width, int height, int threads)
    : PngWriter(width, height, threads) {
    stream_ = stream;
    Start();
}

PngWriter::PngWriter(int width, int height, int threads)
    // The size is checked before the target is looked at: a refusal leaves no trace.
    : width_((CheckSize(width, height), width)),
      height_(height),
      rowAbove_(static_cast<size_t>(width), 0),
      zlib_(threads, [this](std::span<const uint8_t> bytes) { AddImageData(bytes); }) {}

void PngWriter::Start() {
    iovec signature{const_cast<uint8_t*>(kSignature), sizeof kSignature};
    Write(std::span(&signature, 1));
    WriteChunk("IHDR", Header(width_, height_));
}

void PngWriter::WriteRows(int firstRow, const Bitmap& band) {
    if (band.Width() != width_ || firstRow != nextRow_ || band.Height() > height_ - firstRow)
        throw std::invalid_argument(
            "PngWriter::WriteRows: the band does not follow the one before in the picture");
    if (band.Empty()) return;
    for (int y = 0; y < band.Height(); ++y)
        AddRow(y == 0 ? rowAbove_.data() : band.Row(y - 1), band.Row(y));
    // The next band's first row is filtered against this band's last, which the caller may
    // then overwrite.
    std::copy_n(band.Row(band.Height() - 1), width_, rowAbove_.begin());
    nextRow_ += band.Height();
}

void PngWriter::AddRow(const uint32_t* up, const uint32_t* row) {
    const auto width = static_cast<size_t>(width_);
    const png::FilterType filter = png::ChooseFilter(up, row, width);
    const uint8_t type[] = {filter};
    zlib_.Write(type);
    // A few thousand pixels at a time, filtered in the cache and copied into the stream's parts.
    std::array<uint8_t, kPixelBytes * 2048> filtered;
    for (size_t x = 0; x < width;) {
        const size_t count = std::min(width - x, filtered.size() / kPixelBytes);
        png::ApplyFilter(filter, up, row, x, x + count, filtered.data());
        zlib_.Write(std::span(filtered.data(), count * kPixelBytes));
        x += count;
    }
}

void PngWriter::Commit() {
    if (nextRow_ < height_) {
        const std::vector<uint32_t> black(static_cast<size_t>(width_), 0);
        AddRow(rowAbove_.data(), black.data());
        for (++nextRow_; nextRow_ < height_; ++nextRow_) AddRow(black.data(), black.data());
    }
    zlib_.Finish();
    if (!imageData_.empty()) WriteChunk("IDAT", imageData_);
    WriteChunk("IEND", {});
    if (file_) file_->Commit();
}

void PngWriter::AddImageData(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const size_t count = std::min(bytes.size(), kImageDataChunk - imageData_.size());
        const std::span<const uint8_t> taken = bytes.first(count);
        imageData_.insert(imageData_.end(), taken.begin(), taken.end());
        bytes = bytes.subspan(count);
        if (imageData_.size() == kImageDataChunk) {
            WriteChunk("IDAT", imageData_);
            imageData_.clear();
        }
    }
}

void PngWriter::WriteChunk(const char (&type)[5], std::span<const uint8_t> data) {
    std::array<uint8_t, 8> head{};
    PutU32(&head[0], static_cast<uint32_t>(data.size()));
    std::copy_n(type, 4, &head[4]);
    // The CRC covers the type and the data, not the length. libdeflate takes a null buffer to ask
    // for the initial value and returns 0, whatever the CRC so far: an empty chunk's data (IEND's)
    // must not be passed.
    uint32_t crc = libdeflate_crc32(0, &head[4], 4);
    if (!data.empty()) crc = libdeflate_crc32(crc, data.data(), data.size());
    std::array<uint8_t, 4> tail{};
    PutU32(tail.data(), crc);
    std::array<iovec, 3> pieces{{{head.data(), head.size()},
                                 {const_cast<uint8_t*>(data.data()), data.size()},
                                 {tail.data(), tail.size()}}};
    Write(pieces);
}

void PngWriter::Write(std::span<iovec> pieces) {
    if (stream_) {
        stream_->Write(pieces);
        return;
    }
    uint64_t size = 0;
    for (const iovec& piece : pieces) size += piece.iov_len;
    file_->WriteAt(pieces, offset_);
    offset_ += size;
}

}  // namespace tv
