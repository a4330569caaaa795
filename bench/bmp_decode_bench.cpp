// One 64 x 32 tile, as the grid walk reads one per cell: our BMP reader against Qt's
// QImage::loadFromData on the same bytes, at 24 and 8 bits per pixel; and both from a file.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"
#include "support/bytes.h"

namespace {

using tv::test::Bytes;

constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;

using tv::test::PutU16;
using tv::test::PutU32;

// A bottom-up tile with a 40-byte header; at 8 bits with a full 256-colour table.
Bytes Tile(int bitCount) {
    const uint32_t tableSize = bitCount == 8 ? 256 * 4 : 0;
    const uint32_t stride = (kTileWidth * bitCount / 8 + 3) / 4 * 4;
    const uint32_t offset = 14 + 40 + tableSize;
    Bytes file = {'B', 'M'};
    PutU32(file, offset + stride * kTileHeight);              // bfSize
    PutU32(file, 0);                                          // bfReserved1, bfReserved2
    PutU32(file, offset);                                     // bfOffBits
    PutU32(file, 40);                                         // biSize
    PutU32(file, kTileWidth);                                 // biWidth
    PutU32(file, kTileHeight);                                // biHeight
    PutU16(file, 1);                                          // biPlanes
    PutU16(file, static_cast<uint32_t>(bitCount));            // biBitCount
    for (int field = 0; field < 6; ++field) PutU32(file, 0);  // BI_RGB, sizes, colours: 0
    for (uint32_t i = 0; i < tableSize / 4; ++i) PutU32(file, i * 0x010307 & 0xFFFFFF);
    for (uint32_t i = 0; i < stride * kTileHeight; ++i)
        file.push_back(static_cast<uint8_t>(i * 7 + i / stride));
    return file;
}

void OursDecode(benchmark::State& state, int bitCount) {
    const Bytes file = Tile(bitCount);
    tv::Bitmap bitmap;
    for (auto _ : state) {
        tv::BmpReader::Decode(file, bitmap);
        benchmark::DoNotOptimize(bitmap.Data());
    }
}

void QtDecode(benchmark::State& state, int bitCount) {
    const Bytes file = Tile(bitCount);
    for (auto _ : state) {
        QImage image;
        image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The tile written to a temporary file for as long as a benchmark runs.
class TileFile {
  public:
    explicit TileFile(int bitCount)
        : path_((std::filesystem::temp_directory_path() / "tessaview-bench-tile.bmp").string()) {
        const Bytes file = Tile(bitCount);
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
    }
    TileFile(const TileFile&) = delete;
    TileFile& operator=(const TileFile&) = delete;
    ~TileFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

void OursLoad(benchmark::State& state, int bitCount) {
    const TileFile tile(bitCount);
    tv::BmpReader reader;
    tv::Bitmap bitmap;
    for (auto _ : state) {
        reader.Load(tile.Path(), bitmap);
        benchmark::DoNotOptimize(bitmap.Data());
    }
}

void QtLoad(benchmark::State& state, int bitCount) {
    const TileFile tile(bitCount);
    const QString path = QString::fromStdString(tile.Path());
    for (auto _ : state) {
        QImage image;
        image.load(path, "BMP");
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK_CAPTURE(OursDecode, rgb24, 24);
BENCHMARK_CAPTURE(QtDecode, rgb24, 24);
BENCHMARK_CAPTURE(OursDecode, pal8, 8);
BENCHMARK_CAPTURE(QtDecode, pal8, 8);
BENCHMARK_CAPTURE(OursLoad, rgb24, 24);
BENCHMARK_CAPTURE(QtLoad, rgb24, 24);

BENCHMARK_MAIN();
