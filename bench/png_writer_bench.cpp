// The PNG writer's steps on a real picture (a GNOME background at 1920 x 1080): the choice of
// each row's filter, the filtering into the format's bytes, the joining of a compressed part
// (walking its blocks), and the whole writer on 1 and 2 threads into a file in the page cache,
// against the BMP writer of the same picture. Bytes are the picture's pixels, 4 a pixel.
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstdint>
#include <vector>

#include "platform/picture/bmp_writer.h"
#include "platform/picture/png_filter.h"
#include "platform/picture/png_join.h"
#include "platform/picture/png_writer.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"

namespace {

const tv::Bitmap& Picture() {
    return tv::test::RealPicture();
}

void SetPixelBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Picture().Width() *
                            Picture().Height() * 4);
}

void ChooseFilter(benchmark::State& state) {
    const tv::Bitmap& picture = Picture();
    const auto width = static_cast<size_t>(picture.Width());
    for (auto _ : state)
        for (int y = 1; y < picture.Height(); ++y)
            benchmark::DoNotOptimize(
                tv::png::ChooseFilter(picture.Row(y - 1), picture.Row(y), width));
    SetPixelBytes(state);
}
BENCHMARK(ChooseFilter);

void ApplyFilter(benchmark::State& state) {
    const tv::Bitmap& picture = Picture();
    const auto width = static_cast<size_t>(picture.Width());
    std::vector<uint8_t> out(3 * width);
    const auto filter = static_cast<tv::png::FilterType>(state.range(0));
    for (auto _ : state)
        for (int y = 1; y < picture.Height(); ++y) {
            tv::png::ApplyFilter(filter, picture.Row(y - 1), picture.Row(y), 0, width, out.data());
            benchmark::DoNotOptimize(out.data());
        }
    SetPixelBytes(state);
}
BENCHMARK(ApplyFilter)->DenseRange(0, 4);

// One part of 1 MiB of the picture's bytes, compressed at level 6, left open for the next.
void LeaveOpen(benchmark::State& state) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(Picture().Data());
    const size_t size = size_t{1} << 20;
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::vector<uint8_t> compressed(libdeflate_deflate_compress_bound(compressor, size) + 5);
    const size_t compressedSize =
        libdeflate_deflate_compress(compressor, bytes, size, compressed.data(), compressed.size());
    libdeflate_free_compressor(compressor);
    tv::png::StreamJoiner joiner;
    std::vector<uint8_t> stream(compressed.size());
    for (auto _ : state) {
        std::copy_n(compressed.begin(), compressedSize, stream.begin());
        benchmark::DoNotOptimize(joiner.LeaveOpen(stream.data(), compressedSize));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(LeaveOpen);

void WritePng(benchmark::State& state) {
    const tv::test::TempDir dir;
    const tv::Bitmap& picture = Picture();
    for (auto _ : state) {
        tv::PngWriter writer(dir.Dir() + "out.png", picture.Width(), picture.Height(), {},
                             static_cast<int>(state.range(0)));
        writer.WriteRows(0, picture);
        writer.Commit();
    }
    SetPixelBytes(state);
}
BENCHMARK(WritePng)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void WriteBmp(benchmark::State& state) {
    const tv::test::TempDir dir;
    for (auto _ : state) tv::WriteBmp(dir.Dir() + "out.bmp", Picture());
    SetPixelBytes(state);
}
BENCHMARK(WriteBmp)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
