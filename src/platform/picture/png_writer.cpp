#include "png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <utility>

#include "platform/errors.h"

namespace tv {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The bytes of an IDAT chunk, but the last: large enough that the chunks' 12 bytes each cost
// nothing, small enough to gather in memory.
constexpr size_t kImageDataChunk = size_t{1} << 20;
constexpr size_t kPixelBytes = 3;  // red, green, blue
// Width and height are 4-byte fields that the format bounds to 2^31 - 1.
constexpr int64_t kMaxSide = INT32_MAX;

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

// A pixel row 0x00RRGGBB as the format's red, green, blue bytes.
void ToRgb(const uint32_t* pixels, int width, uint8_t* rgb) {
    for (int x = 0; x < width; ++x) {
        const uint32_t pixel = pixels[x];
        rgb[0] = static_cast<uint8_t>(pixel >> 16);
        rgb[1] = static_cast<uint8_t>(pixel >> 8);
        rgb[2] = static_cast<uint8_t>(pixel);
        rgb += kPixelBytes;
    }
}

}  // namespace

void PngWriter::CheckSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1)
        throw Error(SizeText(width, height) + " is empty and cannot be saved as a PNG file");
    if (width > kMaxSide || height > kMaxSide)
        throw Error(SizeText(width, height) + " is too large for a PNG file (at most " +
                    std::to_string(kMaxSide) + " pixels a side)");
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
      zlib_(kPixelBytes * static_cast<size_t>(width), height, threads,
            [this](std::span<const uint8_t> bytes) { AddImageData(bytes); }) {}

void PngWriter::Start() {
    iovec signature{const_cast<uint8_t*>(kSignature), sizeof kSignature};
    Write(std::span(&signature, 1));
    WriteChunk("IHDR", Header(width_, height_));
}

void PngWriter::WriteRows(int firstRow, const Bitmap& band) {
    if (band.Width() != width_ || firstRow != nextRow_ || band.Height() > height_ - firstRow)
        throw std::invalid_argument(
            "PngWriter::WriteRows: the band does not follow the one before in the picture");
    for (int y = 0; y < band.Height(); ++y) {
        ToRgb(band.Row(y), width_, zlib_.NextRow());
        zlib_.AddRow();
    }
    nextRow_ += band.Height();
}

void PngWriter::Commit() {
    for (; nextRow_ < height_; ++nextRow_) {
        std::fill_n(zlib_.NextRow(), kPixelBytes * static_cast<size_t>(width_), uint8_t{0});
        zlib_.AddRow();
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
