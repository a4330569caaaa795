// The overview of a map of 100,000 tiles (100 cells wide, cut from a real picture), on the same
// files read from the page cache:
// - OverviewAgainstReading: the build alone against the floor of reading every tile once (open,
//   read, close), in the same run: each iteration times both, one after the other, and reports
//   the median of the build's time over the floor's as "ratio" (target: at most 1.5), and the
//   same of the time the thread ran as "cpu_ratio"; beside them, our reader alone reading and
//   decoding every tile, without the filter, over the floor: "reader_ratio".
// - KeysWhileTheOverviewBuilds: the main window on Qt's offscreen screen with the map open, a key
//   (Right, then Left, each scrolling and walking the view) posted every 5 ms; the longest gap
//   between two keys the window handled, first for a second without the overview ("idle_gap_ms"),
//   then while the overview window builds in the background ("gap_ms", target: under 50).
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/numbered_tiles.h"
#include "drawing/overview.h"
#include "drawing/tile_image.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "tform1.h"

namespace {

constexpr int kTiles = 100000;
constexpr int32_t kColumns = 100;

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
    std::vector<char> buffer(64 * 1024);
    for (const std::string& path : files) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("cannot open " + path);
        benchmark::DoNotOptimize(read(fd, buffer.data(), buffer.size()));
        close(fd);
    }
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

// Every tile read and decoded into a cell by our reader, as the build reads it, without the
// filter: the part of the build's cost that is the reader's (it also checks that each file is a
// regular file before it reads it).
void DecodeEveryTile(const tv::NumberedTiles& tiles) {
    tv::TileImage tile;
    tv::Bitmap cell(64, 32);
    tv::Canvas canvas(cell);
    for (size_t i = 1; i < tiles.Size(); ++i) {
        tile.Draw(tiles[i], canvas, 0, 0, {{0, 0, 64, 32}});
        benchmark::DoNotOptimize(cell.Data());
    }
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

void OverviewAgainstReading(benchmark::State& state) {
    const RealMap& map = Map();
    const tv::NumberedTiles tiles(map.Files());
    std::vector<double> floors, builds, ratios, cpuRatios, readerRatios;
    ReadEveryTile(map.Files());  // into the page cache
    for (auto _ : state) {
        const Took floor = Time([&] { ReadEveryTile(map.Files()); });
        const Took reader = Time([&] { DecodeEveryTile(tiles); });
        const Took build = Time([&] { BuildOverview(tiles); });
        floors.push_back(floor.wall);
        builds.push_back(build.wall);
        ratios.push_back(build.wall / floor.wall);
        cpuRatios.push_back(build.cpu / floor.cpu);
        readerRatios.push_back(reader.wall / floor.wall);
        state.SetIterationTime(build.wall);
    }
    // Medians: a run on a machine shared with other work has its outliers.
    state.counters["floor_s"] = Median(floors);
    state.counters["build_s"] = Median(builds);
    state.counters["ratio"] = Median(ratios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
    state.counters["reader_ratio"] = Median(readerRatios);
}
BENCHMARK(OverviewAgainstReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// Posts a key to the window every few milliseconds, alternately Right and Left, and records the
// longest time between two keys the window handled.
class KeyGaps : public QObject {
  public:
    explicit KeyGaps(QWidget& window) : window_(window) {
        window_.installEventFilter(this);
        connect(&poster_, &QTimer::timeout, this, [this] {
            right_ = !right_;
            QCoreApplication::postEvent(
                &window_, new QKeyEvent(QEvent::KeyPress, right_ ? Qt::Key_Right : Qt::Key_Left,
                                        Qt::NoModifier));
        });
        poster_.setTimerType(Qt::PreciseTimer);
        poster_.start(5);
        clock_.start();
    }
    ~KeyGaps() override { window_.removeEventFilter(this); }

    // Starts afresh: the longest gap from now on.
    void Restart() {
        longest_ = 0;
        last_ = clock_.nsecsElapsed();
    }
    double LongestMs() const { return static_cast<double>(longest_) * 1e-6; }
    int64_t Handled() const { return handled_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int64_t now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
            ++handled_;
        }
        return false;
    }

  private:
    QWidget& window_;
    QTimer poster_;
    QElapsedTimer clock_;
    bool right_ = false;
    int64_t last_ = 0;
    int64_t longest_ = 0;
    int64_t handled_ = 0;
};

// Runs the event loop until done says so.
template <typename Done>
void RunUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void KeysWhileTheOverviewBuilds(benchmark::State& state) {
    const RealMap& map = Map();
    using Clock = std::chrono::steady_clock;
    std::vector<double> idle, gaps, builds;
    for (auto _ : state) {
        TForm1 form;
        form.show();
        form.OpenTile(map.Files()[1]);
        KeyGaps keys(form);
        keys.Restart();
        const auto idleStart = Clock::now();
        RunUntil([&] { return Clock::now() - idleStart > std::chrono::seconds(1); });
        idle.push_back(keys.LongestMs());

        form.findChild<QAction*>(QStringLiteral("NOverview"))->trigger();
        const QLabel* status = form.findChild<QLabel*>(QStringLiteral("Status"));
        const auto start = Clock::now();
        keys.Restart();
        RunUntil([&] { return !status->text().startsWith(QStringLiteral("Построение")); });
        const double build = std::chrono::duration<double>(Clock::now() - start).count();
        gaps.push_back(keys.LongestMs());
        builds.push_back(build);
        state.SetIterationTime(build);
        if (!status->text().startsWith(QStringLiteral("Обзор готов")))
            state.SkipWithError(status->text().toStdString().c_str());
    }
    state.counters["idle_gap_ms"] = Median(idle);
    state.counters["gap_ms"] = Median(gaps);
    state.counters["build_s"] = Median(builds);
}
BENCHMARK(KeysWhileTheOverviewBuilds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
