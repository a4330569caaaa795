// The pyramid of the benchmarks' map (bench_map.h: 100,000 tiles, 100 cells wide, cut from a real
// picture), on the same files read from the page cache:
// - PyramidAgainstReading: the whole build against the floor of reading every tile once (open,
//   read, close), in the same run: each iteration times both, one after the other, and reports
//   the median of the build's time over the floor's as "ratio" (target: at most 1.5), and the
//   same of the time the thread ran as "cpu_ratio"; "pyramid_mib" is what its levels take. Beside
//   them, our reader alone reading and decoding every tile into a cell, timed in the same
//   iterations, over the floor: "reader_ratio", the part of the build's cost that is the reader's.
// - HostileMapPyramid: a map 1000 cells wide whose last tile is numbered 2,147,483,647, two billion
//   cells of which 31 have a tile: the build's time and the memory its levels came to occupy
//   ("resident_mib", of "pyramid_mib" set aside).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench_map.h"
#include "catalogue/numbered_tiles.h"
#include "drawing/pyramid_build.h"
#include "drawing/tile_image.h"
#include "platform/canvas.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace {

using tv::bench::kColumns;
using tv::bench::Median;
using tv::bench::ReadEveryTile;

constexpr double kMiB = 1024.0 * 1024.0;

// The whole build; gives the bytes of its levels and, measured before they go, the process's
// resident memory.
struct Outcome {
    int64_t pyramidBytes = 0;
    int64_t residentBytes = 0;
};

int64_t ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return int64_t{resident} * sysconf(_SC_PAGESIZE);
}

Outcome BuildPyramid(const tv::NumberedTiles& tiles, int32_t colCount) {
    tv::PyramidBuild build(tiles, colCount);
    tv::PyramidStep step;
    const std::atomic<bool> cancelled = false;
    while (build.Next(step, cancelled)) benchmark::DoNotOptimize(step.builtRows);
    return {build.Levels()->Bytes(), ResidentBytes()};
}

// Every tile read and decoded into a cell by our reader, as the build reads it, on one thread and
// without the levels' sums (it also checks that each file is a regular file before it reads it).
void DecodeEveryTile(const tv::NumberedTiles& tiles) {
    tv::TileImage tile;
    tv::Bitmap cell(64, 32);
    tv::Canvas canvas(cell);
    for (size_t i = 0; i < tiles.Size(); ++i) {
        tile.Draw(tiles[i], canvas, 0, 0, {{0, 0, 64, 32}});
        benchmark::DoNotOptimize(cell.Data());
    }
}

// The time this thread has run, user and system: what the work itself costs, whatever else the
// machine runs meanwhile.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The time of work, by the wall clock and by this thread's processor time.
struct Took {
    double wall = 0;
    double cpu = 0;
};

template <typename Work>
Took Time(Work work) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const double startCpu = ThreadSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ThreadSeconds() - startCpu};
}

void PyramidAgainstReading(benchmark::State& state) {
    const tv::bench::RealMap& map = tv::bench::Map();
    const tv::NumberedTiles tiles(map.Files());
    std::vector<double> floors, builds, ratios, cpuRatios, readerRatios;
    Outcome outcome;
    ReadEveryTile(map.Files());  // into the page cache
    for (auto _ : state) {
        const Took floor = Time([&] { ReadEveryTile(map.Files()); });
        const Took build = Time([&] { outcome = BuildPyramid(tiles, kColumns); });
        const Took reader = Time([&] { DecodeEveryTile(tiles); });
        floors.push_back(floor.wall);
        builds.push_back(build.wall);
        ratios.push_back(build.wall / floor.wall);
        cpuRatios.push_back(build.cpu / floor.cpu);
        readerRatios.push_back(reader.wall / floor.wall);
        state.SetIterationTime(build.wall);
    }
    state.counters["floor_s"] = Median(floors);
    state.counters["build_s"] = Median(builds);
    state.counters["ratio"] = Median(ratios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["reader_ratio"] = Median(readerRatios);
    state.counters["pyramid_mib"] = static_cast<double>(outcome.pyramidBytes) / kMiB;
}
BENCHMARK(PyramidAgainstReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void HostileMapPyramid(benchmark::State& state) {
    const tv::test::TempDir dir;
    tv::TileList files;
    for (int n = 1; n <= 30; ++n) files.push_back(dir.Dir() + "t1" + std::to_string(n) + ".bmp");
    files.push_back(dir.Dir() + "t12147483647.bmp");
    for (size_t i = 0; i < files.size(); ++i)
        tv::test::WriteTile(files[i], tv::test::RealPiece(static_cast<int>(i) * 64, 0, 64, 32));
    const tv::NumberedTiles tiles(files);
    std::vector<double> builds;
    Outcome outcome;
    const int64_t before = ResidentBytes();
    for (auto _ : state) {
        const Took build = Time([&] { outcome = BuildPyramid(tiles, 1000); });
        builds.push_back(build.wall);
        state.SetIterationTime(build.wall);
    }
    state.counters["build_s"] = Median(builds);
    state.counters["pyramid_mib"] = static_cast<double>(outcome.pyramidBytes) / kMiB;
    state.counters["resident_mib"] = static_cast<double>(outcome.residentBytes - before) / kMiB;
}
BENCHMARK(HostileMapPyramid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
