// The one pixel format of the program: 32-bit 0x00RRGGBB, rows top-down, no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tv {

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0) { Reset(width, height, fill); }

    // Gives the bitmap a new size with every pixel set to fill; keeps the memory it has.
    void Reset(int width, int height, uint32_t fill = 0) {
        width_ = width > 0 && height > 0 ? width : 0;
        height_ = width > 0 && height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    uint32_t* Row(int y) {
        return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }
    const uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    uint32_t* Data() { return pixels_.data(); }
    const uint32_t* Data() const { return pixels_.data(); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace tv
