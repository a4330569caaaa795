// The pyramid of a map of 100,000 tiles (100 cells wide, cut from a real picture, the overview
// benchmark's map), on the same files read from the page cache:
// - PyramidAgainstReading: the whole build against the floor of reading every tile once (open,
//   read, close), in the same run: each iteration times both, one after the other, and reports
//   the median of the build's time over the floor's as "ratio" (target: at most 1.5), and the
//   same of the time the thread ran as "cpu_ratio"; "pyramid_mib" is what its levels take. The
//   overview's build, timed in the same iterations, gives "overview_ratio": on a machine shared
//   with other work both ratios move, and the overview's says how much.
// - HostileMapPyramid: a map 1000 cells wide whose last tile is numbered 2,147,483,647, two billion
//   cells of which 31 have a tile: the build's time and the memory its levels came to occupy
//   ("resident_mib", of "pyramid_mib" set aside).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/numbered_tiles.h"
#include "drawing/overview.h"
#include "drawing/pyramid_build.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace {

constexpr int kTiles = 100000;
constexpr int32_t kColumns = 100;
constexpr double kMiB = 1024.0 * 1024.0;

// A map 100 cells wide: t1000001.bmp ... t1100000.bmp but tiles 11, 21, ... 91, cell (r, c) cut
// from the real picture at (c * 64, r * 32), written once for the whole run.
class RealMap {
  public:
    RealMap() {
        for (int n = 1; n <= kTiles; ++n) {
            if (n < kColumns && n % 10 == 1 && n != 1) continue;
            char name[32];
            std::snprintf(name, sizeof name, "t1%06d.bmp", n);
            files_.push_back(dir_.Dir() + name);
            const int row = (n - 1) / kColumns, col = (n - 1) % kColumns;
            tv::test::WriteTile(files_.back(), tv::test::RealPiece(col * 64, row * 32, 64, 32));
        }
    }
    const tv::TileList& Files() const { return files_; }

  private:
    tv::test::TempDir dir_;
    tv::TileList files_;
};

const RealMap& Map() {
    static const RealMap map;
    return map;
}

// Every tile opened, read whole with one read and closed: what any program that shows every tile
// must do at least.
void ReadEveryTile(const tv::TileList& files) {
    std::vector<char> buffer(size_t{64} * 1024);
    for (const std::string& path : files) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("cannot open " + path);
        benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
        close(fd);
    }
}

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

void BuildOverview(const tv::NumberedTiles& tiles) {
    tv::OverviewBuild build(tiles, kColumns);
    tv::OverviewBand band;
    const std::atomic<bool> cancelled = false;
    while (build.Next(band, cancelled)) benchmark::DoNotOptimize(band.pixels.Data());
}

// The time this thread has run, user and system: what the work itself costs, whatever else the
// machine runs meanwhile.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    const RealMap& map = Map();
    const tv::NumberedTiles tiles(map.Files());
    std::vector<double> floors, builds, ratios, cpuRatios, overviewRatios;
    Outcome outcome;
    ReadEveryTile(map.Files());  // into the page cache
    for (auto _ : state) {
        const Took floor = Time([&] { ReadEveryTile(map.Files()); });
        const Took build = Time([&] { outcome = BuildPyramid(tiles, kColumns); });
        const Took overview = Time([&] { BuildOverview(tiles); });
        floors.push_back(floor.wall);
        builds.push_back(build.wall);
        ratios.push_back(build.wall / floor.wall);
        cpuRatios.push_back(build.cpu / floor.cpu);
        overviewRatios.push_back(overview.wall / floor.wall);
        state.SetIterationTime(build.wall);
    }
    // Medians: a run on a machine shared with other work has its outliers.
    state.counters["floor_s"] = Median(floors);
    state.counters["build_s"] = Median(builds);
    state.counters["ratio"] = Median(ratios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["overview_ratio"] = Median(overviewRatios);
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
