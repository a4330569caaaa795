// A refresh of the main window's client area (710 x 515) over maps of 1,000 and 100,000 tiles,
// at the top and in the middle of the map, and over a map whose last tile is numbered
// 2147483647. The tiles are real 64 x 32 files in a temporary directory, read from the page cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalogue/grid_shape.h"
#include "catalogue/tile_number.h"
#include "drawing/view.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace {

constexpr int kWidth = 710;
constexpr int kHeight = 515;
constexpr int32_t kColumns = 100;

// Tiles 1 to 100000 as t1000001.bmp ..., written once for the whole run.
class TileStore {
  public:
    TileStore() {
        tv::Bitmap tile(64, 32);
        for (int n = 1; n <= 100000; ++n) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x)
                    tile.Row(y)[x] = static_cast<uint32_t>(n * 7919 + x + y);
            tv::test::WriteTile(Path(n), tile);
        }
        tv::test::WriteTile(dir_.Dir() + "t12147483647.bmp", tile);
    }
    std::string Path(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "t1%06d.bmp", n);
        return dir_.Dir() + name;
    }
    std::string Huge() const { return dir_.Dir() + "t12147483647.bmp"; }

  private:
    tv::test::TempDir dir_;
};

const TileStore& Store() {
    static const TileStore store;
    return store;
}

tv::TileList Map(int count, bool hugeLast) {
    tv::TileList files;
    for (int n = 1; n <= count; ++n) files.push_back(Store().Path(n));
    if (hugeLast) files.push_back(Store().Huge());
    return files;
}

void Refresh(benchmark::State& state, int count, bool hugeLast, bool middle) {
    const tv::TileList files = Map(count, hugeLast);
    const tv::NumberedTiles tiles(files);
    const int32_t rowCount = tv::HeightRule(files, kColumns);
    // The middle of the tiles, or the top-left corner as the map opens.
    const int32_t rows = count / kColumns;
    const tv::ViewOffsets offsets{middle ? -(kColumns / 2) * 64 : 0, middle ? -(rows / 2) * 32 : 0};
    tv::Bitmap surface(kWidth, kHeight);
    tv::Canvas canvas(surface);
    tv::TileImage tile;
    for (auto _ : state) {
        tv::WalkView(tiles, kColumns, rowCount, offsets, kWidth, kHeight, canvas, tile);
        benchmark::DoNotOptimize(surface.Data());
    }
}

BENCHMARK_CAPTURE(Refresh, 1000_tiles_top, 1000, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_middle, 1000, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_last_2147483647, 1000, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 100000_tiles_top, 100000, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 100000_tiles_middle, 100000, false, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
