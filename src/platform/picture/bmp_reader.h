// Reads BMP files into bitmaps: the headers first, from one read of the file's start into a
// buffer kept between files, then only the bytes that the pixels asked for need, decoded straight
// into the bitmap's rows. A whole picture or any rectangle of it.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bmp_header.h"
#include "bmp_palette.h"
#include "platform/bitmap.h"

namespace tv {

// A rectangle of a picture's pixels, rows counted from the top: left <= x < right and
// top <= y < bottom. It may reach beyond the picture; only what lies inside is decoded.
struct BmpRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    bool operator==(const BmpRect&) const = default;
};

// Every pixel of any picture.
inline constexpr BmpRect kWholeBmp{0, 0, INT_MAX, INT_MAX};

// What the headers of a BMP file say, read without its pixels.
struct BmpProbe {
    int width = 0;  // 0 x 0 for an empty file, which loads as an empty bitmap
    int height = 0;
    size_t fileBytes = 0;  // the file's size
};

class BmpReader;

// A BMP file opened by BmpReader::Open, its headers read and checked: any part of its picture can
// be decoded, as often as wanted. Closes the file when it goes. Valid until its reader opens
// another file.
class BmpPicture {
  public:
    BmpPicture(BmpPicture&& other) noexcept;
    BmpPicture& operator=(BmpPicture&&) = delete;
    BmpPicture(const BmpPicture&) = delete;
    BmpPicture& operator=(const BmpPicture&) = delete;
    ~BmpPicture();

    int Width() const { return layout_.width; }
    int Height() const { return layout_.height; }

    // Decodes the pixels of part that lie in the picture into bitmap, which takes their size
    // (reusing its memory), and returns that rectangle. Reads only the bytes those pixels need;
    // pixels the file stops short of are black. Throws EReadError when the file cannot be read.
    BmpRect Decode(const BmpRect& part, Bitmap& bitmap);

  private:
    friend class BmpReader;
    BmpPicture(int fd, size_t fileSize, BmpReader& reader);

    int fd_;  // -1 once the file is read whole or closed
    size_t fileSize_;
    BmpReader& reader_;
    BmpLayout layout_;
    BmpPalette palette_{};
};

class BmpReader {
  public:
    // Opens the BMP file at path and reads and checks its headers, with one read of its first
    // 64 KiB at most (a tile's whole file). An empty file is a 0 x 0 picture. Throws EFOpenError
    // when the file cannot be opened or is no regular file, EReadError when it ends inside its
    // headers or cannot be read, and EInvalidGraphic when they describe no picture we read.
    BmpPicture Open(const std::string& path);

    // Loads the whole picture of the BMP file at path into bitmap, reusing this reader's buffers
    // and the bitmap's memory. Throws what Open and BmpPicture::Decode throw.
    void Load(const std::string& path, Bitmap& bitmap);

    // Decodes part of a BMP file held in memory, as BmpPicture::Decode does, and returns the
    // rectangle bitmap holds. An empty file gives an empty bitmap. Throws EReadError when the
    // file ends inside its headers and EInvalidGraphic when they describe no picture we read;
    // bitmap is then left as it was.
    static BmpRect Decode(std::span<const uint8_t> file, const BmpRect& part, Bitmap& bitmap);
    static void Decode(std::span<const uint8_t> file, Bitmap& bitmap) {
        Decode(file, kWholeBmp, bitmap);
    }

    // Reads and checks the headers of the BMP file at path as Open does, but no more than the
    // longest headers, so a file that is no BMP costs a few bytes. Throws as Open does.
    static BmpProbe Probe(const std::string& path);

  private:
    friend class BmpPicture;

    std::vector<uint8_t> start_;    // the first bytes of the file opened last
    std::vector<uint8_t> scratch_;  // what the pixels need beyond them
};

}  // namespace tv
