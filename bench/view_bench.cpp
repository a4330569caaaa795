// A refresh of the main window's client area (710 x 515) over maps of 1,000 and 100,000 tiles,
// at the top and in the middle of the map, over a map whose last tile is numbered 2147483647, and
// over 1,000 tiles whose 54-byte headers claim 8192 x 8192 pixels and hold none; and in the middle
// of 100,000 tiles, a step of a drag (the surface erased, then walked a few pixels further) and a
// notch of the wheel (the arrow key's scroll), each against that refresh. The tiles are real files
// in a temporary directory, read from the page cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalogue/grid_shape.h"
#include "catalogue/tile_number.h"
#include "drawing/view.h"
#include "drawing/view_moves.h"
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
        for (int n = 1; n <= 1000; ++n) tv::test::WriteClaimingTile(Claiming(n), 8192, 8192, 0, 0);
    }
    std::string Path(int n) const { return dir_.Dir() + Name("t1", n); }
    // Tile n of the map whose tiles claim 8192 x 8192 pixels.
    std::string Claiming(int n) const { return dir_.Dir() + Name("c1", n); }
    std::string Huge() const { return dir_.Dir() + "t12147483647.bmp"; }

  private:
    static std::string Name(const char* prefix, int n) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%06d.bmp", prefix, n);
        return name;
    }

    tv::test::TempDir dir_;
};

const TileStore& Store() {
    static const TileStore store;
    return store;
}

enum class Tiles { kNormal, kHugeLast, kClaiming };

tv::TileList Map(int count, Tiles kind) {
    tv::TileList files;
    for (int n = 1; n <= count; ++n)
        files.push_back(kind == Tiles::kClaiming ? Store().Claiming(n) : Store().Path(n));
    if (kind == Tiles::kHugeLast) files.push_back(Store().Huge());
    return files;
}

// The middle of count tiles, or the top-left corner as the map opens.
tv::ViewOffsets Offsets(int count, bool middle) {
    const int32_t rows = count / kColumns;
    return {middle ? -(kColumns / 2) * 64 : 0, middle ? -(rows / 2) * 32 : 0};
}

void Refresh(benchmark::State& state, int count, Tiles kind, bool middle) {
    const tv::TileList files = Map(count, kind);
    const tv::NumberedTiles tiles(files);
    const int32_t rowCount = tv::HeightRule(files, kColumns);
    const tv::ViewOffsets offsets = Offsets(count, middle);
    tv::Bitmap surface(kWidth, kHeight);
    tv::Canvas canvas(surface);
    tv::TileImage tile;
    for (auto _ : state) {
        tv::WalkView(tiles, kColumns, rowCount, offsets, kWidth, kHeight, canvas, tile);
        benchmark::DoNotOptimize(surface.Data());
    }
}

BENCHMARK_CAPTURE(Refresh, 1000_tiles_top, 1000, Tiles::kNormal, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_middle, 1000, Tiles::kNormal, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_last_2147483647, 1000, Tiles::kHugeLast, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_claiming_8192x8192_top, 1000, Tiles::kClaiming, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 1000_tiles_claiming_8192x8192_middle, 1000, Tiles::kClaiming, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 100000_tiles_top, 100000, Tiles::kNormal, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Refresh, 100000_tiles_middle, 100000, Tiles::kNormal, true)
    ->Unit(benchmark::kMillisecond);

// A drag in the middle of 100,000 tiles: the pointer moves 3 pixels left and 2 up, then back, and
// each step erases the surface with the background before the walk, as the window does.
void DragStep(benchmark::State& state) {
    constexpr int kCount = 100000;
    const tv::TileList files = Map(kCount, Tiles::kNormal);
    const tv::NumberedTiles tiles(files);
    const int32_t rowCount = tv::HeightRule(files, kColumns);
    const tv::ShiftRange reach = tv::KeyReach(kColumns, rowCount, kWidth, kHeight);
    tv::ViewOffsets offsets = Offsets(kCount, true);
    tv::Bitmap surface(kWidth, kHeight);
    tv::Canvas canvas(surface);
    tv::TileImage tile;
    int direction = 1;
    for (auto _ : state) {
        offsets = tv::MovedWithin(offsets, -3 * direction, -2 * direction, reach);
        direction = -direction;
        canvas.SetBrushColor(0x808080);
        canvas.Rectangle(0, 0, kWidth, kHeight);
        tv::WalkView(tiles, kColumns, rowCount, offsets, kWidth, kHeight, canvas, tile);
        benchmark::DoNotOptimize(surface.Data());
    }
}

// A notch of the wheel in the middle of 100,000 tiles, down and up in turn: the arrow key's
// condition, the scroll of 192 pixels and its refresh.
void WheelNotch(benchmark::State& state) {
    constexpr int kCount = 100000;
    const tv::TileList files = Map(kCount, Tiles::kNormal);
    const tv::NumberedTiles tiles(files);
    const int32_t rowCount = tv::HeightRule(files, kColumns);
    tv::ViewOffsets offsets = Offsets(kCount, true);
    tv::Bitmap surface(kWidth, kHeight);
    tv::Canvas canvas(surface);
    tv::TileImage tile;
    tv::Wheel wheel;
    int direction = -1;
    for (auto _ : state) {
        const tv::WheelNotches notches = wheel.Turn(0, 120 * direction, false);
        direction = -direction;
        const tv::ViewKey key = notches.up > 0 ? tv::ViewKey::kUp : tv::ViewKey::kDown;
        const tv::ViewCommand command =
            tv::KeyCommand(key, offsets, kColumns, rowCount, kWidth, kHeight);
        if (command == tv::ViewCommand::kNone) {
            state.SkipWithError("the notch was refused");
            break;
        }
        offsets.shiftY = tv::Shifted(offsets.shiftY, notches.up * tv::kScrollStep);
        tv::WalkView(tiles, kColumns, rowCount, offsets, kWidth, kHeight, canvas, tile);
        benchmark::DoNotOptimize(surface.Data());
    }
}

BENCHMARK(DragStep)->Name("DragStep/100000_tiles_middle")->Unit(benchmark::kMillisecond);
BENCHMARK(WheelNotch)->Name("WheelNotch/100000_tiles_middle")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
