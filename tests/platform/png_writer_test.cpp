// The PNG writer: its file read back by libpng, its header fields, the same bytes whatever the
// number of threads, its refusals, and a failed write leaving the old file.
#include "platform/picture/png_writer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture/picture_writer.h"
#include "support/backgrounds.h"
#include "support/file_size_limit.h"
#include "support/picture_compare.h"
#include "support/png_file.h"
#include "support/read_file.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;
using test::ReadText;

Bitmap Rows(const Bitmap& picture, int first, int count) {
    Bitmap band(picture.Width(), count);
    std::copy(picture.Row(first), picture.Row(first + count), band.Data());
    return band;
}

// Pixels no compressor can shrink: libdeflate stores them in stored blocks, which the joining of
// parts must handle as well as compressed ones.
Bitmap Noise(int width, int height) {
    Bitmap picture(width, height);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;  // a linear congruential generator
            picture.Row(y)[x] = state >> 8;
        }
    return picture;
}

// Writes picture to path in bands of bandHeight rows on threads threads.
void WritePng(const std::string& path, const Bitmap& picture, int bandHeight, int threads) {
    PngWriter writer(path, picture.Width(), picture.Height(), {}, threads);
    for (int top = 0; top < picture.Height(); top += bandHeight)
        writer.WriteRows(top, Rows(picture, top, std::min(bandHeight, picture.Height() - top)));
    writer.Commit();
}

// Pictures of odd sizes and real content, in bands of several sizes: libpng reads back the
// pixels. The background's 2560 x 1280 pixels make several parts and several IDAT chunks.
TEST(PngWriter, LibpngReadsBackThePixels) {
    const test::TempDir dir;
    const struct {
        const char* what;
        Bitmap picture;
        int bandHeight;
    } cases[] = {
        {"one pixel", test::RealPiece(100, 100, 1, 1), 1},
        {"odd sizes, bands of one row", test::RealPiece(7, 3, 65, 33), 1},
        {"odd sizes, uneven bands", test::RealPiece(0, 0, 481, 271), 100},
        {"black", Bitmap(300, 20), 7},
        {"a background, many parts", test::Background("wood-d"), 160},
        {"a background of flat colour and icons", test::Background("symbolic-l"), 1280},
        {"noise, stored rather than compressed, in several parts", Noise(1000, 800), 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WritePng(dir.Dir() + "out.png", c.picture, c.bandHeight, 2);
        EXPECT_EQ(test::Difference(test::ReadPngPixels(dir.Dir() + "out.png"), c.picture), "");
    }
}

TEST(PngWriter, WritesAnRgbHeaderAndChunksOfAtMostAMebibyte) {
    const test::TempDir dir;
    WritePng(dir.Dir() + "out.png", test::Background("grid-l"), 64, 2);
    const std::string bytes = ReadText(dir.Dir() + "out.png");
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // IHDR: length 13, width 2560 and height 1280 big-endian, bit depth 8, colour type 2 (RGB),
    // compression, filter and interlace methods 0.
    EXPECT_EQ(bytes.substr(8, 8 + 13), std::string("\0\0\0\x0DIHDR"
                                                   "\0\0\x0A\0\0\0\x05\0\x08\x02\0\0\0",
                                                   8 + 13));
    const std::vector<test::Chunk> chunks = test::PngChunks(bytes);
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    EXPECT_EQ(chunks.back().length, 0u);
    for (size_t i = 1; i + 1 < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i].type, "IDAT") << i;
        // Every IDAT chunk but the last is full.
        if (i + 2 < chunks.size()) {
            EXPECT_EQ(chunks[i].length, 1u << 20) << i;
        }
        EXPECT_LE(chunks[i].length, 1u << 20) << i;
    }
    // A zlib header of the default level.
    EXPECT_EQ(bytes.substr(8 + 25 + 8, 2), "\x78\x9C");
}

// Every chunk's CRC is right, IEND's too: a wrong one in any chunk makes the chunk walk and
// libpng, reading to the file's end with CRC errors fatal, both refuse the file.
TEST(PngWriter, EveryChunkCarriesItsCrc) {
    const test::TempDir dir;
    WritePng(dir.Dir() + "out.png", Noise(1000, 800), 160, 2);  // three IDAT chunks
    const std::string bytes = ReadText(dir.Dir() + "out.png");
    const std::vector<test::Chunk> chunks = test::PngChunks(bytes);
    ASSERT_GE(chunks.size(), 4u);
    const auto noVisit = [](uint32_t, const uint8_t*) {};
    EXPECT_NO_THROW(test::DecodePng(
        bytes, [](uint32_t, uint32_t) {}, noVisit));
    for (const test::Chunk& chunk : chunks) {
        std::string damaged = bytes;
        damaged[chunk.offset + 8 + chunk.length + 3] ^= 1;  // the CRC's last byte
        EXPECT_THROW(test::PngChunks(damaged), std::runtime_error) << chunk.type;
        EXPECT_THROW(test::DecodePng(
                         damaged, [](uint32_t, uint32_t) {}, noVisit),
                     std::runtime_error)
            << chunk.type << " at " << chunk.offset;
    }
}

// pngcheck, a checker of its own, finds no fault in the chunks, the CRCs or the zlib stream.
TEST(PngWriter, PngcheckFindsNoFault) {
    const test::TempDir dir;
    const struct {
        const char* name;
        Bitmap picture;
    } cases[] = {
        {"pixel.png", test::RealPiece(100, 100, 1, 1)},
        {"black.png", Bitmap(300, 20)},
        {"background.png", test::Background("licorice-l")},
        {"noise.png", Noise(1000, 800)},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Dir() + c.name;
        WritePng(path, c.picture, 100, 2);
        const std::string report = dir.Dir() + "report";
        const int status = std::system(("pngcheck -q '" + path + "' >" + report + " 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.name << ": " << ReadText(report);
        EXPECT_EQ(ReadText(report), "") << c.name;
    }
}

// A map wider than one compressed piece (a row is 1,080,000 bytes, a piece 1 MiB): black, with a
// few real tiles along its first row of cells, at columns 4-pixel groups do and do not start at,
// and four black rows below.
Bitmap WideMap() {
    Bitmap map(360000, 36);
    for (const int x : {0, 1001, 180003, 359936}) {
        const Bitmap tile = test::RealPiece(x % 400, 7, 64, 32);
        for (int y = 0; y < 32; ++y) std::copy_n(tile.Row(y), 64, map.Row(y) + x);
    }
    return map;
}

// The parts are compressed on their own, on however many threads: the file does not depend on
// their number, nor on the bands' heights, also where parts end inside rows.
TEST(PngWriter, TheSameBytesOnOneThreadOrSeveral) {
    const test::TempDir dir;
    const struct {
        const char* what;
        Bitmap picture;
    } cases[] = {
        {"wood", test::Background("wood-l")},
        {"pixels", test::Background("pixels-l")},
        {"a map wider than a part", WideMap()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WritePng(dir.Dir() + "one.png", c.picture, 32, 1);
        WritePng(dir.Dir() + "three.png", c.picture, 1000, 3);
        WritePng(dir.Dir() + "eight.png", c.picture, 1, 8);
        const std::string one = ReadText(dir.Dir() + "one.png");
        EXPECT_TRUE(ReadText(dir.Dir() + "three.png") == one);
        EXPECT_TRUE(ReadText(dir.Dir() + "eight.png") == one);
        EXPECT_EQ(test::Difference(test::ReadPngPixels(dir.Dir() + "one.png"), c.picture), "");
    }
}

TEST(PngWriter, RowsNeverWrittenAreBlack) {
    const test::TempDir dir;
    const Bitmap picture = test::RealPiece(0, 0, 50, 40);
    {
        PngWriter writer(dir.Dir() + "out.png", 50, 40);
        writer.WriteRows(0, Rows(picture, 0, 25));
        writer.Commit();
    }
    Bitmap expected = picture;
    std::fill(expected.Row(25), expected.Row(40), 0u);
    EXPECT_EQ(test::Difference(test::ReadPngPixels(dir.Dir() + "out.png"), expected), "");
}

TEST(PngWriter, TakesBandsOnlyInOrderFromTheTop) {
    const test::TempDir dir;
    const struct {
        const char* what;
        int firstRow;
        int width;
        int height;
    } cases[] = {
        {"a gap", 3, 4, 1},           {"a row again", 1, 4, 1},   {"before the top", -1, 4, 1},
        {"past the bottom", 2, 4, 3}, {"another width", 2, 5, 1},
    };
    for (const auto& c : cases) {
        PngWriter writer(dir.Dir() + "out.png", 4, 4);
        writer.WriteRows(0, Bitmap(4, 2));
        EXPECT_THROW(writer.WriteRows(c.firstRow, Bitmap(c.width, c.height)), std::invalid_argument)
            << c.what;
    }
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());
}

// A picture a BMP file could not hold is refused as a PNG file too, in the same words, before
// anything is written; the largest it holds is taken.
TEST(PngWriter, RefusesSizesABmpFileCannotHold) {
    const test::TempDir dir;
    const struct {
        int64_t width;
        int64_t height;
        const char* message;
    } cases[] = {
        {0, 5, "A picture of 0 x 5 pixels is empty and cannot be saved as a PNG file"},
        {5, -1, "A picture of 5 x -1 pixels is empty and cannot be saved as a PNG file"},
        {1073741811, 1,
         "A picture of 1073741811 x 1 pixels is too large for a PNG file (at most 1073741810 "
         "pixels)"},
        {1, int64_t{1} << 33,
         "A picture of 1 x 8589934592 pixels is too large for a PNG file (at most 1073741810 "
         "pixels)"},
        {32768, 32768,
         "A picture of 32768 x 32768 pixels is too large for a PNG file (at most 1073741810 "
         "pixels)"},
        // 52,429 cells of 64 pixels over the 10 rows of cells below a map of one row.
        {52429 * 64, 320,
         "A picture of 3355456 x 320 pixels is too large for a PNG file (at most 1073741810 "
         "pixels)"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"out.PnG", "out.bmp"}) {
            try {
                CheckPictureSize(dir.Dir() + name, c.width, c.height);
                ADD_FAILURE() << "no error for " << c.width << "x" << c.height << " " << name;
            } catch (const Error& error) {
                std::string message = c.message;
                if (name == std::string("out.bmp")) message.replace(message.find("PNG"), 3, "BMP");
                EXPECT_EQ(error.what(), message);
            }
        }
    }
    for (const auto& [width, height] :
         {std::pair<int64_t, int64_t>{1073741810, 1}, {1, 1073741810}, {52428 * 64, 320}}) {
        EXPECT_NO_THROW(CheckPictureSize(dir.Dir() + "out.png", width, height));
        EXPECT_NO_THROW(CheckPictureSize(dir.Dir() + "out.bmp", width, height));
    }
    EXPECT_THROW(PngWriter(dir.Dir() + "out.png", 0, 3), Error);
    EXPECT_THROW(PngWriter(dir.Dir() + "out.png", 52429 * 64, 320), Error);
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());
}

TEST(PngWriter, TheNameChoosesTheFormat) {
    const test::TempDir dir;
    const struct {
        const char* name;
        const char* start;
    } cases[] = {
        {"a.png", "\x89PNG"}, {"b.PNG", "\x89PNG"}, {"c.pNg", "\x89PNG"}, {"d.bmp", "BM"},
        {"e.png.bmp", "BM"},  {"png", "BM"},        {"f.pngx", "BM"},     {".png", "\x89PNG"},
    };
    const Bitmap picture = test::RealPiece(0, 0, 3, 2);
    for (const auto& c : cases) {
        const std::string path = dir.Dir() + c.name;
        const auto writer = MakePictureWriter(path, 3, 2);
        writer->WriteRows(0, picture);
        writer->Commit();
        EXPECT_EQ(ReadText(path).substr(0, std::string(c.start).size()), c.start) << c.name;
    }
}

// A full disk at the signature, in the middle of the stream or at its end: the old file stays,
// and nothing is left beside it; nor when the writer is dropped without Commit.
TEST(PngWriter, AFailureLeavesTheOldTargetAndNoTemporaryFile) {
    const test::TempDir dir;
    const Bitmap& picture = test::Background("wood-d");
    WritePng(dir.Dir() + "out.png", picture, 320, 2);
    const rlim_t size = ReadText(dir.Dir() + "out.png").size();
    const std::string path = dir.Write("out.png", "the old picture");
    for (const rlim_t limit : {rlim_t{4}, size / 2, size - 1}) {
        try {
            const test::FileSizeLimit full(limit);
            WritePng(path, picture, 320, 2);
            ADD_FAILURE() << "written past a limit of " << limit << " bytes";
        } catch (const EWriteError& error) {
            EXPECT_STREQ(error.what(), "Stream write error");
            EXPECT_EQ(error.File(), path);
        }
        EXPECT_TRUE(ReadText(path) == "the old picture") << limit;
        EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.png"});
    }
    {
        PngWriter writer(path, picture.Width(), picture.Height());
        writer.WriteRows(0, picture);
    }  // never committed
    EXPECT_TRUE(ReadText(path) == "the old picture");
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.png"});
}

}  // namespace
}  // namespace tv
