// The benchmarks' map of 100,000 tiles, cut from a real picture, the floor of reading it, and the
// median that a run on a machine shared with other work reports.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/numbered_tiles.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::bench {

inline constexpr int kTiles = 100000;
inline constexpr int32_t kColumns = 100;

// A map 100 cells wide: t1000001.bmp ... t1100000.bmp but tiles 11, 21, ... 91, cell (r, c) cut
// from the real picture at (c * 64, r * 32), written once for the whole run. The window infers its
// width from tile 1 and tile 101, the next whose number ends in 1; the highest, t1100000.bmp, sets
// its height.
class RealMap {
  public:
    RealMap() {
        for (int n = 1; n <= kTiles; ++n) {
            if (n < kColumns && n % 10 == 1 && n != 1) continue;
            char name[32];
            std::snprintf(name, sizeof name, "t1%06d.bmp", n);
            files_.push_back(dir_.Dir() + name);
            const int row = (n - 1) / kColumns, col = (n - 1) % kColumns;
            test::WriteTile(files_.back(), test::RealPiece(col * 64, row * 32, 64, 32));
        }
    }
    const TileList& Files() const { return files_; }

  private:
    test::TempDir dir_;
    TileList files_;
};

inline const RealMap& Map() {
    static const RealMap map;
    return map;
}

// Every tile opened, read whole with one read and closed: what any program that shows every tile
// must do at least.
inline void ReadEveryTile(const TileList& files) {
    std::vector<char> buffer(size_t{64} * 1024);
    for (const std::string& path : files) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("cannot open " + path);
        benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
        close(fd);
    }
}

// Medians: a run on a machine shared with other work has its outliers.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace tv::bench
