// The main window's client area (710 x 515 unless --width and --height say otherwise) over maps of
// 1,000 and 100,000 tiles, at the top and in the middle of the map, over a map whose last tile is
// numbered 2147483647, over 1,000 tiles whose 54-byte headers claim 8192 x 8192 pixels and hold
// none, and over 100,000 tiles reached through symbolic links: a refresh; and in the middle of
// 100,000 tiles, a step of a drag (the surface erased, then walked a few pixels further), a notch
// of the wheel and a press of an arrow key (each the key's scroll of 192 pixels and its refresh),
// the first walk, which reads every tile it shows, and a step of the zoom once the pyramid is
// built. The tiles are real files in a temporary directory, read from the page cache, and
// unchanged from one walk to the next: after the first walk the view draws them from its cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "catalogue/grid_shape.h"
#include "catalogue/tile_number.h"
#include "drawing/pyramid_build.h"
#include "drawing/scaled_view.h"
#include "drawing/view.h"
#include "drawing/view_moves.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace {

// The client area, set from the command line before any benchmark runs.
int width = 710;
int height = 515;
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
        std::filesystem::create_directory(dir_.Path() / "links");
        for (int n = 1; n <= 100000; ++n) std::filesystem::create_symlink(Path(n), Linked(n));
        // On disk before anything is timed: the kernel's writing them back would share the
        // machine with the first benchmarks.
        sync();
    }
    std::string Path(int n) const { return dir_.Dir() + Name("t1", n); }
    // Tile n of the map whose tiles claim 8192 x 8192 pixels.
    std::string Claiming(int n) const { return dir_.Dir() + Name("c1", n); }
    std::string Huge() const { return dir_.Dir() + "t12147483647.bmp"; }
    // Tile n through a symbolic link, which no watch vouches for: its file is looked at by stat.
    std::string Linked(int n) const { return dir_.Dir() + "links/" + Name("t1", n); }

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

enum class Tiles { kNormal, kHugeLast, kClaiming, kLinked };

tv::TileList Map(int count, Tiles kind) {
    tv::TileList files;
    for (int n = 1; n <= count; ++n) {
        files.push_back(kind == Tiles::kClaiming ? Store().Claiming(n)
                        : kind == Tiles::kLinked ? Store().Linked(n)
                                                 : Store().Path(n));
    }
    if (kind == Tiles::kHugeLast) files.push_back(Store().Huge());
    return files;
}

// The client area centred on the middle of the map of count tiles, or its top-left corner as the
// map opens.
tv::ViewOffsets Offsets(int count, bool middle) {
    if (!middle) return {};
    const int32_t rows = count / kColumns + 10;
    return {width / 2 - (64 + kColumns * 32), height / 2 - (32 + rows * 16)};
}

// A map of count tiles as the window holds it once it has shown it: with the surface it is
// walked onto and the tiles that walk decoded.
struct View {
    View(int count, Tiles kind, bool middle)
        : files(Map(count, kind)),
          tiles(files),
          rowCount(tv::HeightRule(files, kColumns)),
          offsets(Offsets(count, middle)),
          surface(width, height),
          canvas(surface) {
        Walk();
    }

    void Walk() {
        tv::WalkView(tiles, kColumns, rowCount, offsets, width, height, canvas, cache);
        benchmark::DoNotOptimize(surface.Data());
    }

    const tv::TileList files;
    const tv::NumberedTiles tiles;
    const int32_t rowCount;
    tv::ViewOffsets offsets;
    tv::Bitmap surface;
    tv::Canvas canvas;
    tv::TileCache cache;
};

void Refresh(benchmark::State& state, int count, Tiles kind, bool middle) {
    View view(count, kind, middle);
    for (auto _ : state) view.Walk();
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
BENCHMARK_CAPTURE(Refresh, 100000_tiles_middle_through_links, 100000, Tiles::kLinked, true)
    ->Unit(benchmark::kMillisecond);

// The first walk over a map, every tile read: as the map opens, or after all its tiles changed.
void FirstWalk(benchmark::State& state) {
    View view(100000, Tiles::kNormal, true);
    std::optional<tv::TileCache> cache;
    for (auto _ : state) {
        state.PauseTiming();  // the last cache goes, with its watches, as the window's goes once
        cache.emplace();
        state.ResumeTiming();
        tv::WalkView(view.tiles, kColumns, view.rowCount, view.offsets, width, height, view.canvas,
                     *cache);
        benchmark::DoNotOptimize(view.surface.Data());
    }
}

BENCHMARK(FirstWalk)->Name("FirstWalk/100000_tiles_middle")->Unit(benchmark::kMillisecond);

constexpr int kCount = 100000;

// A drag in the middle of 100,000 tiles: the pointer moves 3 pixels left and 2 up, then back, and
// each step erases the surface with the background before the walk, as the window does.
void DragStep(benchmark::State& state) {
    View view(kCount, Tiles::kNormal, true);
    const tv::ShiftRange reach = tv::KeyReach(kColumns, view.rowCount, width, height);
    int direction = 1;
    for (auto _ : state) {
        const tv::ViewOffsets to =
            tv::MovedWithin(view.offsets, -3 * direction, -2 * direction, reach);
        if (to == view.offsets) {
            state.SkipWithError("the drag was held");
            break;
        }
        view.offsets = to;
        direction = -direction;
        view.canvas.SetBrushColor(0x808080);
        view.canvas.Rectangle(0, 0, width, height);
        view.Walk();
    }
}

// A notch of the wheel in the middle of 100,000 tiles, down and up in turn: the arrow key's
// condition, the scroll of 192 pixels and its refresh.
void WheelNotch(benchmark::State& state) {
    View view(kCount, Tiles::kNormal, true);
    tv::Wheel wheel;
    int direction = -1;
    for (auto _ : state) {
        const tv::WheelNotches notches = wheel.Turn(0, 120 * direction, false);
        direction = -direction;
        const tv::ViewKey key = notches.up > 0 ? tv::ViewKey::kUp : tv::ViewKey::kDown;
        const tv::ViewCommand command =
            tv::KeyCommand(key, view.offsets, kColumns, view.rowCount, width, height);
        if (command == tv::ViewCommand::kNone) {
            state.SkipWithError("the notch was refused");
            break;
        }
        view.offsets.shiftY = tv::Shifted(view.offsets.shiftY, notches.up * tv::kScrollStep);
        view.Walk();
    }
}

// A press of an arrow key in the middle of 100,000 tiles, Right and Left in turn: the key's
// condition, the scroll of 192 pixels and its refresh.
void ArrowKey(benchmark::State& state) {
    View view(kCount, Tiles::kNormal, true);
    bool right = true;
    for (auto _ : state) {
        const tv::ViewKey key = right ? tv::ViewKey::kRight : tv::ViewKey::kLeft;
        const tv::ViewCommand command =
            tv::KeyCommand(key, view.offsets, kColumns, view.rowCount, width, height);
        if (command == tv::ViewCommand::kNone) {
            state.SkipWithError("the key was refused");
            break;
        }
        view.offsets.shiftX =
            tv::Shifted(view.offsets.shiftX, right ? -tv::kScrollStep : tv::kScrollStep);
        right = !right;
        view.Walk();
    }
}

// A step of the zoom about the surface's centre in the middle of 100,000 tiles, once the pyramid
// is built: the surface erased and drawn at the new scale, between `from` and `to` in turn (1/2
// and 1/4 from the pyramid, 2:1 and 1:1 from the tiles kept).
void ZoomStep(benchmark::State& state, int from, int to) {
    View view(kCount, Tiles::kNormal, true);
    tv::PyramidBuild build(view.tiles, kColumns);
    const std::atomic<bool> cancelled = false;
    tv::PyramidStep step;
    while (build.Next(step, cancelled)) {
    }
    const std::shared_ptr<const tv::Pyramid> pyramid = build.Levels();
    tv::Bitmap scratch;
    int zoom = 0;
    tv::ViewOffsets offsets = view.offsets;
    const auto draw = [&] {
        view.canvas.SetBrushColor(0x808080);
        view.canvas.Rectangle(0, 0, width, height);
        if (zoom < 0)
            tv::DrawScaledDown(*pyramid, zoom, offsets, width, height, view.canvas);
        else if (zoom > 0)
            tv::WalkViewEnlarged(view.tiles, kColumns, view.rowCount, zoom, offsets, width, height,
                                 view.canvas, view.cache, scratch);
        else
            tv::WalkView(view.tiles, kColumns, view.rowCount, offsets, width, height, view.canvas,
                         view.cache);
        benchmark::DoNotOptimize(view.surface.Data());
    };
    const auto zoomTo = [&](int next) {
        offsets = tv::ZoomedAbout(offsets, zoom, next, width / 2, height / 2);
        zoom = next;
        draw();
    };
    zoomTo(from);
    zoomTo(to);  // both scales' tiles kept, as after the first steps of a user's
    for (auto _ : state) zoomTo(zoom == from ? to : from);
}

BENCHMARK_CAPTURE(ZoomStep, 100000_tiles_middle_half_and_quarter, -1, -2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZoomStep, 100000_tiles_middle_1x_and_2x, 0, 1)->Unit(benchmark::kMillisecond);

BENCHMARK(DragStep)->Name("DragStep/100000_tiles_middle")->Unit(benchmark::kMillisecond);
BENCHMARK(WheelNotch)->Name("WheelNotch/100000_tiles_middle")->Unit(benchmark::kMillisecond);
BENCHMARK(ArrowKey)->Name("ArrowKey/100000_tiles_middle")->Unit(benchmark::kMillisecond);

// Takes --width N and --height N (or --width=N) out of the arguments.
bool TakeSize(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        int* size = nullptr;
        const char* value = nullptr;
        for (const auto& [name, target] : {std::pair{"--width", &width}, {"--height", &height}}) {
            const size_t length = std::strlen(name);
            if (std::strncmp(argv[i], name, length) != 0) continue;
            if (argv[i][length] == '=') {
                size = target;
                value = argv[i] + length + 1;
            } else if (argv[i][length] == '\0' && i + 1 < argc) {
                size = target;
                value = argv[++i];
            }
        }
        if (!size) {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const long parsed = std::strtol(value, &end, 10);
        if (*value == '\0' || *end != '\0' || parsed < 1 || parsed > 16384) {
            std::fprintf(stderr, "view_bench: bad size \"%s\"\n", value);
            return false;
        }
        *size = static_cast<int>(parsed);
    }
    argc = kept;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!TakeSize(argc, argv)) return 2;
    benchmark::AddCustomContext("client area",
                                std::to_string(width) + " x " + std::to_string(height));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
