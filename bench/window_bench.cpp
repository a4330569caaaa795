// The main window on Qt's offscreen screen with the benchmarks' map open (bench_map.h: 100,000
// tiles, 100 cells wide, cut from a real picture), its files in the page cache:
// - KeysWhileThePyramidBuilds: a key (Right, then Left, each scrolling and walking the view)
//   posted every 5 ms from the moment the map is open; the longest gap between two keys the
//   window handled while its worker builds the map's pyramid ("gap_ms", target: under 50) and the
//   build's time ("build_s"); then, the pyramid built, the same for a second ("idle_gap_ms"), the
//   floor of what the window itself costs. With /overview:1 the overview window is open as well,
//   taking the pyramid's rows as they are built.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_map.h"
#include "map_view.h"
#include "tform1.h"

namespace {

using tv::bench::Median;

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
    KeyGaps(const KeyGaps&) = delete;
    KeyGaps& operator=(const KeyGaps&) = delete;
    ~KeyGaps() override { window_.removeEventFilter(this); }

    // Starts afresh: the longest gap from now on.
    void Restart() {
        longest_ = 0;
        last_ = clock_.nsecsElapsed();
    }
    double LongestMs() const { return static_cast<double>(longest_) * 1e-6; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int64_t now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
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
};

// Runs the event loop until done says so.
template <typename Done>
void RunUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void KeysWhileThePyramidBuilds(benchmark::State& state) {
    const tv::bench::RealMap& map = tv::bench::Map();
    tv::bench::ReadEveryTile(map.Files());  // into the page cache
    const bool overview = state.range(0) != 0;
    using Clock = std::chrono::steady_clock;
    std::vector<double> idle, gaps, builds;
    for (auto _ : state) {
        TForm1 form;
        form.show();
        if (overview) form.findChild<QAction*>(QStringLiteral("NOverview"))->trigger();
        // Opening lists and orders the directory on the window's thread; the pyramid's build
        // starts as it ends.
        form.OpenTile(map.Files()[1]);
        const MapView* view = form.findChild<MapView*>();
        const auto start = Clock::now();
        KeyGaps keys(form);
        keys.Restart();
        RunUntil([&] { return !view->Building(); });
        const double build = std::chrono::duration<double>(Clock::now() - start).count();
        gaps.push_back(keys.LongestMs());
        builds.push_back(build);
        state.SetIterationTime(build);
        const int64_t drawn = view->Progress().tilesDrawn;
        if (!view->Failure().isEmpty() || drawn != static_cast<int64_t>(map.Files().size())) {
            const std::string error = "the build ended with " + std::to_string(drawn) +
                                      " tiles drawn: " + view->Failure().toStdString();
            state.SkipWithError(error.c_str());
            break;
        }

        keys.Restart();
        const auto idleStart = Clock::now();
        RunUntil([&] { return Clock::now() - idleStart > std::chrono::seconds(1); });
        idle.push_back(keys.LongestMs());
    }
    if (gaps.empty() || idle.empty()) return;
    state.counters["gap_ms"] = Median(gaps);
    state.counters["idle_gap_ms"] = Median(idle);
    state.counters["build_s"] = Median(builds);
}
BENCHMARK(KeysWhileThePyramidBuilds)
    ->ArgName("overview")
    ->Arg(0)
    ->Arg(1)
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
