// Arranging a tile directory: ordering plus width inference on 1,000 to 100,000 tiles, against
// the literal passes (which convert both names at every comparison) on the small lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "catalogue/grid_shape.h"
#include "catalogue/ordering.h"
#include "support/literal_order.h"

namespace {

// A map 100 cells wide, its tiles listed in shuffled order but with the highest number last,
// as the name-ordered scan of zero-padded names leaves it.
tv::TileList ShuffledMap(int64_t count) {
    tv::TileList files;
    for (int64_t n = 1; n <= count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/maps/Town Map/t1%07lld.bmp", static_cast<long long>(n));
        files.emplace_back(name);
    }
    std::shuffle(files.begin(), files.end() - 1, std::mt19937(7));
    return files;
}

using OrderFn = void (*)(tv::TileList&, const tv::ProgressFn&);

void Arrange(benchmark::State& state, OrderFn order) {
    const tv::TileList map = ShuffledMap(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tv::TileList files = map;
        state.ResumeTiming();
        order(files, [](int percent) { benchmark::DoNotOptimize(percent); });
        benchmark::DoNotOptimize(tv::InferColCount(files));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(Arrange, fast, tv::OrderTiles)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Arrange, literally, tv::test::LiteralOrder)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace

BENCHMARK_MAIN();
