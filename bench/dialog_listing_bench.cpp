// The picture dialogs' listing of a tile folder of 1,000 to 100,000 tiles, against the scan's
// own listing of the same folder, which opening a map costs anyway: the dialog's listing (names
// and kinds), the list's rows made from it (sorted, names decoded), and the list shown (laid out
// and painted on Qt's offscreen screen, the sizes and dates of the rows on screen looked up).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QTreeView>
#include <cstdio>
#include <map>
#include <string>

#include "platform/directory.h"
#include "platform/widgets/directory_model.h"
#include "support/temp_dir.h"

namespace {

// Folders of empty tiles t1000001.bmp ..., made once per size for the whole run.
struct Folder {
    tv::test::TempDir dir;
    std::string path = dir.Path().string();
};

const std::string& TileFolder(int64_t tiles) {
    static std::map<int64_t, Folder> folders;
    const auto [folder, made] = folders.try_emplace(tiles);
    for (int64_t n = 1; made && n <= tiles; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/t1%06lld.bmp", static_cast<long long>(n));
        close(open((folder->second.path + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    return folder->second.path;
}

void Finish(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ScanListing(benchmark::State& state) {
    const std::string& folder = TileFolder(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tv::ListBmpEntries(folder + "/"));
    Finish(state);
}

void DialogListing(benchmark::State& state) {
    const std::string& folder = TileFolder(state.range(0));
    const auto keep = [](std::string_view name, bool isDirectory) {
        return isDirectory || tv::HasBmpEnding(name);
    };
    for (auto _ : state) benchmark::DoNotOptimize(tv::ListDirectory(folder, keep));
    Finish(state);
}

void DialogRows(benchmark::State& state) {
    const std::string& folder = TileFolder(state.range(0));
    tv::DirectoryModel model{QIcon(), QIcon()};
    for (auto _ : state) {
        model.Load(folder);
        benchmark::DoNotOptimize(model.rowCount());
    }
    Finish(state);
}

void DialogShown(benchmark::State& state) {
    const std::string& folder = TileFolder(state.range(0));
    tv::DirectoryModel model{QIcon(), QIcon()};
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setRootIsDecorated(false);
    view.setModel(&model);
    view.resize(600, 300);
    view.show();
    for (auto _ : state) {
        model.Load(folder);
        view.viewport()->repaint();
    }
    Finish(state);
}

constexpr int64_t kSizes[] = {1000, 10000, 100000};

void Sizes(benchmark::internal::Benchmark* bench) {
    for (const int64_t tiles : kSizes) bench->Arg(tiles);
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(ScanListing)->Apply(Sizes);
BENCHMARK(DialogListing)->Apply(Sizes);
BENCHMARK(DialogRows)->Apply(Sizes);
BENCHMARK(DialogShown)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
