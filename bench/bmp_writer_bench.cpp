// Writing a picture file. WriteRows puts a band of 4 MiB into the file straight from its memory;
// against it the floor (one pwrite of the same bytes, already in file order) and the way it used
// to go (each pixel copied into a band in file order first, then written), for bands of ordinary,
// very narrow and very wide rows. Then what ReplacingFile costs before the first byte: an unnamed
// and a named temporary file created and given up, and the look at 30,000 tiles that an existing
// target takes (a new one takes none). The files live in the page cache; nothing is committed,
// so no flush to disk is timed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture/bmp_writer.h"
#include "platform/picture/replacing_file.h"
#include "support/temp_dir.h"
#include "support/tmpfile_fault.h"

namespace {

// A band of 4 MiB: width x height pixels.
tv::Bitmap Band(int width, int height) {
    tv::Bitmap band(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            band.Row(y)[x] = static_cast<uint32_t>(x * 31 + y) & 0xFFFFFF;
    return band;
}

void WriteRows(benchmark::State& state) {
    const tv::test::TempDir dir;
    const tv::Bitmap band =
        Band(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    tv::BmpWriter writer(dir.Dir() + "out.bmp", band.Width(), band.Height());
    for (auto _ : state) writer.WriteRows(0, band);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * band.Width() *
                            band.Height() * 4);
}

// The former way: every pixel copied into a buffer in file order, then one write.
void CopyThenWrite(benchmark::State& state) {
    const tv::test::TempDir dir;
    const tv::Bitmap band =
        Band(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int fd = open((dir.Dir() + "out.bmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<uint8_t> fileRows(static_cast<size_t>(band.Width()) * band.Height() * 4);
    for (auto _ : state) {
        uint8_t* out = fileRows.data();
        for (int y = band.Height() - 1; y >= 0; --y) {
            const uint32_t* row = band.Row(y);
            for (int x = 0; x < band.Width(); ++x, out += 4) {
                out[0] = static_cast<uint8_t>(row[x]);
                out[1] = static_cast<uint8_t>(row[x] >> 8);
                out[2] = static_cast<uint8_t>(row[x] >> 16);
                out[3] = 0;
            }
        }
        benchmark::DoNotOptimize(pwrite(fd, fileRows.data(), fileRows.size(), 54));
    }
    close(fd);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fileRows.size()));
}

// The floor: the same bytes in one write, with nothing to arrange.
void WriteFloor(benchmark::State& state) {
    const tv::test::TempDir dir;
    const tv::Bitmap band =
        Band(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int fd = open((dir.Dir() + "out.bmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const size_t bytes = static_cast<size_t>(band.Width()) * band.Height() * 4;
    for (auto _ : state) benchmark::DoNotOptimize(pwrite(fd, band.Data(), bytes, 54));
    close(fd);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// 4 MiB bands: ordinary rows, 64-pixel rows (16,384 of them, 16 pwritev calls), and the rows of
// a map 8,000 cells wide.
void BandShapes(benchmark::internal::Benchmark* bench) {
    bench->Args({8192, 128})->Args({64, 16384})->Args({512000, 2});
}

BENCHMARK(WriteRows)->Apply(BandShapes);
BENCHMARK(CopyThenWrite)->Apply(BandShapes);
BENCHMARK(WriteFloor)->Apply(BandShapes);

// A ReplacingFile created, given four bytes and given up: with an unnamed temporary file, or a
// named one (as on a file system without O_TMPFILE).
void CreateAndGiveUp(benchmark::State& state) {
    const tv::test::TempDir dir;
    std::optional<tv::test::NoUnnamedTemporaryFiles> named;
    if (state.range(0) == 1) named.emplace();
    for (auto _ : state) {
        tv::ReplacingFile file(dir.Dir() + "out.bmp");
        file.WriteAt("BM", 2, 0);
    }
    state.SetLabel(state.range(0) == 1 ? "named" : "unnamed");
}
BENCHMARK(CreateAndGiveUp)->Arg(0)->Arg(1);

// The refusal of a target that is one of 30,000 tiles looks at each when the target exists.
void TileCheck(benchmark::State& state) {
    const tv::test::TempDir dir;
    std::vector<std::string> tiles;
    for (int n = 1; n <= 30000; ++n) tiles.push_back(dir.Dir() + "t1" + std::to_string(n) + ".bmp");
    for (const std::string& tile : tiles) close(open(tile.c_str(), O_WRONLY | O_CREAT, 0644));
    const bool exists = state.range(0) == 1;
    const std::string target = dir.Dir() + (exists ? "old.bmp" : "new.bmp");
    if (exists) close(open(target.c_str(), O_WRONLY | O_CREAT, 0644));
    for (auto _ : state) tv::ReplacingFile file(target, tiles);
    state.SetLabel(exists ? "existing target" : "new target");
}
BENCHMARK(TileCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
