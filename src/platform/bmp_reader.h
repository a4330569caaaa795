// Reads BMP files into bitmaps: one read of the whole file into a buffer kept between loads, then
// a decode from memory straight into the bitmap's rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bitmap.h"

namespace tv {

// What the headers of a BMP file say, read without its pixels.
struct BmpProbe {
    int width = 0;  // 0 x 0 for an empty file, which loads as an empty bitmap
    int height = 0;
    size_t fileBytes = 0;  // the bytes Load would read
};

class BmpReader {
  public:
    // Loads the BMP file at path into bitmap, reusing this reader's file buffer and the bitmap's
    // memory. Throws EFOpenError when the file cannot be opened or is a directory, and what
    // Decode throws.
    void Load(const std::string& path, Bitmap& bitmap);

    // Decodes a whole BMP file held in memory. An empty file gives an empty bitmap; pixels the
    // file stops short of are black. Throws EReadError when the file ends inside its headers and
    // EInvalidGraphic when they describe no picture we read; bitmap is then left as it was.
    static void Decode(std::span<const uint8_t> file, Bitmap& bitmap);

    // Reads and checks the headers of the BMP file at path as Load would, without its pixels:
    // reads no more than the longest headers, so a file that is no BMP costs a few bytes. Throws
    // as Load does for a file it cannot open or headers it refuses.
    static BmpProbe Probe(const std::string& path);

  private:
    std::vector<uint8_t> buffer_;
};

}  // namespace tv
