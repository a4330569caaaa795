// The ordered tile list together with each entry's tile number, converted once: one value, so
// that a walk, which reads both many times, can never see a list and numbers that disagree.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "catalogue/tile_list.h"
#include "catalogue/tile_number.h"

namespace tv {

class NumberedTiles {
  public:
    NumberedTiles() = default;
    explicit NumberedTiles(TileList files)
        : files_(std::move(files)), numbers_(ConvertTileNumbers(files_)) {}

    const TileList& Files() const { return files_; }
    // Numbers()[i] is the number of Files()[i]; none where its text does not convert.
    const TileNumberList& Numbers() const { return numbers_; }
    size_t Size() const { return files_.size(); }
    bool Empty() const { return files_.empty(); }
    // Entry i counted from 0.
    const std::string& operator[](size_t i) const { return files_[i]; }

  private:
    TileList files_;
    TileNumberList numbers_;
};

}  // namespace tv
