// The one bitmap every tile of a walk is loaded into, with the reader that fills it: tile after
// tile reuses the same file buffer and pixel memory.
#pragma once

#include <string>

#include "platform/bitmap.h"
#include "platform/bmp_reader.h"

namespace tv {

class TileImage {
  public:
    const Bitmap& Load(const std::string& path) {
        reader_.Load(path, bitmap_);
        return bitmap_;
    }

  private:
    BmpReader reader_;
    Bitmap bitmap_;
};

}  // namespace tv
