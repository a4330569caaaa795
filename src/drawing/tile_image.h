// The one bitmap every tile of a walk is loaded into, with the reader that fills it: tile after
// tile reuses the same file buffer and pixel memory.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/bmp_reader.h"
#include "platform/errors.h"

namespace tv {

class TileImage {
  public:
    // Throws what the reader throws, naming the tile's file.
    const Bitmap& Load(const std::string& path) {
        try {
            reader_.Load(path, bitmap_);
        } catch (Error& error) {
            error.SetFile(path);
            throw;
        }
        return bitmap_;
    }

  private:
    BmpReader reader_;
    Bitmap bitmap_;
};

}  // namespace tv
