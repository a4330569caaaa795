/*
 * Tests of BmpReader against files built in memory. Encode turns a BmpFields into bytes field by
 * field, so each case changes only the fields it names. Decode, ReadBmpLayout, Load, Open and
 * Probe read those bytes, and the tests compare the result as a Picture: width, height and pixels
 * top-down. For headers the tests expect the fault from ReadBmpLayout and the message from Decode
 * to agree. For any rectangle, Clipped and Crop give the expected part of the whole decode. The
 * tests of files read through the shared BytesRead counter, which bounds how much a partial decode
 * or a probe reads.
 */
#include "platform/picture/bmp_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/picture/bmp_header.h"
#include "support/bytes.h"
#include "support/bytes_read.h"
#include "support/load_outcome.h"
#include "support/read_file.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

using test::Bytes;
using Pixels = std::vector<uint32_t>;

using test::PutU16;
using test::PutU32;

// The fields of a small BMP file with a Windows or OS/2 2.x information header. By default a
// 1 x 1 picture, 24 bits per pixel, whose one pixel is 0x302010.
struct BmpFields {
    std::string bfType = "BM";
    // With -1, Encode puts the pixels right after everything before them. By default that is 14 +
    // 40 = 54.
    int64_t bfOffBits = -1;  // -1: right after the headers, masks and table
    uint32_t biSize = 40;
    int32_t biWidth = 1;
    int32_t biHeight = 1;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 24;
    uint32_t biCompression = 0;
    uint32_t biClrUsed = 0;
    // With biSize of 52 or more, the masks fill the header from byte 40 on. Below that they follow
    // the header as separate DWORDs, as the masks after a 40-byte BI_BITFIELDS header do.
    Pixels masks{};  // red, green, blue (, alpha): in the header from 52 bytes on, else after it
    Pixels table{};  // 0x00RRGGBB, written as RGBQUADs
    // One 24-bit pixel, blue 0x10, green 0x20 and red 0x30, padded to a 4-byte row. It decodes to
    // 0x302010.
    Bytes pixels = {0x10, 0x20, 0x30, 0x00};
};

// The file, field by field in file order.
Bytes Encode(const BmpFields& f) {
    // Fifty-two bytes are the 40 of the fixed fields plus three 4-byte masks. That is the smallest
    // header that holds the masks itself.
    const bool masksInHeader = f.biSize >= 52;
    Bytes info;
    PutU32(info, f.biSize);                           // biSize
    PutU32(info, static_cast<uint32_t>(f.biWidth));   // biWidth
    PutU32(info, static_cast<uint32_t>(f.biHeight));  // biHeight: negative for top-down rows
    PutU16(info, f.biPlanes);                         // biPlanes
    PutU16(info, f.biBitCount);                       // biBitCount
    PutU32(info, f.biCompression);                    // biCompression
    PutU32(info, 0);                                  // biSizeImage
    PutU32(info, 0);                                  // biXPelsPerMeter
    PutU32(info, 0);                                  // biYPelsPerMeter
    PutU32(info, f.biClrUsed);                        // biClrUsed
    PutU32(info, 0);                                  // biClrImportant
    if (masksInHeader)
        for (const uint32_t mask : f.masks) PutU32(info, mask);  // bV5RedMask, ...
    // The cut lets a case write a header of any size from the same fields. biSize 16 keeps biSize,
    // biWidth, biHeight, biPlanes and biBitCount (4+4+4+2+2), the OS/2 2.x short form. biSize 15
    // ends inside biBitCount. biSize 124 pads the rest with zeros.
    info.resize(f.biSize);  // a shorter header ends early, a longer one is padded with 0
    if (!masksInHeader)
        for (const uint32_t mask : f.masks) PutU32(info, mask);  // the DWORDs after the header
    for (const uint32_t colour : f.table) PutU32(info, colour);  // RGBQUAD: blue, green, red, 0

    Bytes file(f.bfType.begin(), f.bfType.end());  // bfType
    PutU32(file, 0);                               // bfSize: nothing reads it
    PutU32(file, 0);                               // bfReserved1, bfReserved2
    // The default offset counts the 14-byte file header, the info header, any masks after it and
    // the table. For example 14 + 40 + 3 × 4 = 66 for three masks after a 40-byte header, or 14 +
    // 40 + 2 × 4 = 62 for a two-colour table.
    PutU32(file, static_cast<uint32_t>(f.bfOffBits >= 0 ? f.bfOffBits : 14 + info.size()));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), f.pixels.begin(), f.pixels.end());
    return file;
}

// The message of the Error that Decode throws, or "no error". A case expecting a refusal then
// fails with a readable text when the file is accepted.
std::string ErrorOf(const Bytes& file, Bitmap& bitmap) {
    try {
        BmpReader::Decode(file, bitmap);
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// Width × Height values read from the start of Data(). The product is taken in size_t, so large
// sizes do not overflow int.
Pixels PixelsOf(const Bitmap& bitmap) {
    return Pixels(bitmap.Data(), bitmap.Data() + static_cast<size_t>(bitmap.Width()) *
                                                     static_cast<size_t>(bitmap.Height()));
}

// A decoded picture as the tests spell it: width, height, pixels top-down.
struct Picture {
    int width;
    int height;
    Pixels pixels;
    bool operator==(const Picture&) const = default;
};

// GoogleTest finds this overload to print a Picture in a failed comparison: the size, then each
// pixel in hex.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << "x" << picture.height << std::hex;
    for (const uint32_t pixel : picture.pixels) *out << " " << pixel;
}

// Decode refuses file for fault with its message, leaving the bitmap as it was.
void ExpectRefused(const Bytes& file, BmpFault fault, const char* message, const char* what) {
    // ReadBmpLayout is checked apart from Decode, so the case names which rule refused the file,
    // not only that Decode did.
    BmpLayout layout;
    EXPECT_EQ(ReadBmpLayout(file, layout), fault) << what;
    // Prefilled with a colour that no case decodes to. Any write to the bitmap before the refusal
    // shows up as a changed pixel.
    Bitmap bitmap(1, 1, 0xABCDEF);
    EXPECT_EQ(ErrorOf(file, bitmap), message) << what;
    EXPECT_EQ(PixelsOf(bitmap), Pixels{0xABCDEF}) << what << ": the bitmap changed";
}

// Each cut keeps one byte too few for a part of the headers, and each is reported as a read error,
// not as a bad picture.
TEST(BmpReader, RefusesAFileThatEndsInsideItsHeaders) {
    using enum BmpFault;
    // The cuts, traced. 13 is one short of the 14-byte file header. 17 ends inside biSize at bytes
    // 14 to 17. 53 is one short of the 54 that the headers need. In the masks case the masks
    // follow the header at 54 to 65, and 60 ends inside the second mask.
    const struct {
        const char* what;
        BmpFields fields;
        size_t keep;  // bytes of the file kept
        BmpFault fault;
    } cases[] = {
        {"inside the file header", {}, 13, kShortFileHeader},
        {"inside biSize", {}, 17, kShortInfoHeader},
        {"inside the info header", {}, 53, kShortInfoHeader},
        {"inside the masks after the header",
         {.biBitCount = 16, .biCompression = 3, .masks = {0xF800, 0x07E0, 0x001F}},
         60,
         kShortInfoHeader},
    };
    for (const auto& c : cases) {
        Bytes file = Encode(c.fields);
        file.resize(c.keep);
        // Every case here expects the same message, "Stream read error", unlike the header faults
        // below.
        ExpectRefused(file, c.fault, "Stream read error", c.what);
    }
}

// Each case breaks one rule on top of the default 1 × 1, 24-bit, 58-byte file.
TEST(BmpReader, RefusesHeadersItCannotDecode) {
    using enum BmpFault;
    const Pixels rgb888 = {0xFF0000, 0xFF00, 0xFF};
    // Worked sizes. Width 2^26 + 1 at height 1 is one pixel over the limit that the next test
    // accepts. 65536 × 65536 is 2^32 pixels. INT32_MIN has no positive int32 of the same size.
    // Offset 53 ends inside the 54 bytes of headers. Offset 62 lies inside masks that run from 54
    // to 65. Offset 59 is past the 58-byte end. Three colours cannot all be indexed by one bit.
    const struct {
        const char* what;
        BmpFields fields;
        BmpFault fault;
    } cases[] = {
        {"not BM", {.bfType = "BA"}, kNoSignature},
        {"two planes", {.biPlanes = 2}, kBadPlanes},
        {"no planes", {.biPlanes = 0}, kBadPlanes},
        {"header size 15", {.biSize = 15}, kUnknownHeaderSize},
        {"header size 65", {.biSize = 65}, kUnknownHeaderSize},
        {"width 0", {.biWidth = 0}, kBadWidth},
        {"width -1", {.biWidth = -1}, kBadWidth},
        {"height 0", {.biHeight = 0}, kBadHeight},
        {"2^26 + 1 pixels in 58 bytes", {.biWidth = (1 << 26) + 1}, kTooManyPixels},
        {"65536 x 65536", {.biWidth = 65536, .biHeight = 65536}, kTooManyPixels},
        {"height INT32_MIN", {.biHeight = INT32_MIN}, kTooManyPixels},
        {"bit count 0", {.biBitCount = 0}, kBadBitCount},
        {"bit count 2", {.biBitCount = 2}, kBadBitCount},
        {"BI_JPEG", {.biCompression = 4}, kBadCompression},
        {"compression 7", {.biCompression = 7}, kBadCompression},
        {"BI_RLE8 at 24 bits", {.biCompression = 1}, kBadCompression},
        {"BI_RLE4 at 8 bits", {.biBitCount = 8, .biCompression = 2}, kBadCompression},
        {"BI_BITFIELDS at 24 bits", {.biCompression = 3, .masks = rgb888}, kBadCompression},
        {"OS/2 Huffman 1D", {.biSize = 64, .biBitCount = 1, .biCompression = 3}, kBadCompression},
        {"BI_RLE8 top-down", {.biHeight = -1, .biBitCount = 8, .biCompression = 1}, kTopDownRle},
        {"mask of two runs",
         {.biBitCount = 16, .biCompression = 3, .masks = {0x7C01, 0x03E0, 0x001C}},
         kBadMasks},
        {"overlapping masks",
         {.biBitCount = 16, .biCompression = 3, .masks = {0xF800, 0x0FE0, 0x001F}},
         kBadMasks},
        {"mask beyond 16 bits",
         {.biBitCount = 16, .biCompression = 3, .masks = {0x1F0000, 0x03E0, 0x001F}},
         kBadMasks},
        {"offset inside the info header", {.bfOffBits = 53}, kBadPixelOffset},
        {"offset inside the masks",
         {.bfOffBits = 62, .biBitCount = 32, .biCompression = 3, .masks = rgb888},
         kBadPixelOffset},
        {"offset past the end (58 bytes)", {.bfOffBits = 59}, kBadPixelOffset},
        {"3 colours at 1 bit", {.biBitCount = 1, .biClrUsed = 3}, kBadColourCount},
    };
    // All header faults share this one message, so the fault from ReadBmpLayout is what tells the
    // cases apart.
    for (const auto& c : cases)
        ExpectRefused(Encode(c.fields), c.fault, "Bitmap image is not valid", c.what);
}

// The limit is on the pixel count, 2^26, whatever the shape: 8192 × 8192 top-down and 2^26 × 1
// both pass. The file of 58 bytes holds far fewer pixels, yet neither file is refused for that.
TEST(BmpReader, AcceptsUpTo2To26PixelsFromTheHeaderAlone) {
    BmpLayout layout;
    // 8192 × 8192 = 2^26, with a negative height for top-down rows.
    EXPECT_EQ(ReadBmpLayout(Encode({.biWidth = 8192, .biHeight = -8192}), layout), BmpFault::kNone);
    EXPECT_EQ(ReadBmpLayout(Encode({.biWidth = 1 << 26}), layout), BmpFault::kNone);
}

// A file's fields with the picture that decoding them must give.
struct LayoutCase {
    const char* what;
    BmpFields fields;
    Picture picture;
};

// A small picture of each pixel layout, with what it decodes to.
std::vector<LayoutCase> LayoutCases() {
    // Each colour differs from the others in its channels, so a pixel taken from the wrong index
    // or channel shows.
    constexpr uint32_t c1 = 0x110000, c2 = 0x002200, c3 = 0x000033, c4 = 0x444444, c5 = 0x550055;
    // A worked case, the 5-6-0 mask. 0xFC20 has red 0xFC20 >> 11 = 31, which scales to 255. Green
    // is (0xFC20 >> 5) & 0x3F = 33, and 33 × 255 / 63 ≈ 133.6 rounds to 134 = 0x86. For the 1-bit
    // case, 0xBF starts with the bits 1 0 1, giving c2 c1 c2 on the bottom row, which the picture
    // lists last.
    return {
        {"1 bit, bottom-up, the highest bit on the left; padding bits ignored",
         {.biWidth = 3,
          .biHeight = 2,
          .biBitCount = 1,
          .table = {c1, c2},
          .pixels = {0xBF, 0, 0, 0,    // bottom row: 1 0 1, then padding
                     0x5F, 0, 0, 0}},  // top row: 0 1 0
         {3, 2, {c1, c2, c1, c2, c1, c2}}},
        {"4 bits, 2 colours used: higher indexes are black",
         {.biWidth = 3,
          .biBitCount = 4,
          .biClrUsed = 2,
          .table = {c1, c2},
          .pixels = {0x10, 0x5F, 0, 0}},  // 1 0 5, then a padding nibble
         {3, 1, {c2, c1, 0}}},
        {"8 bits, a table cut short by the pixel offset: the rest is black",
         {.biWidth = 3, .biBitCount = 8, .table = {c1, c2}, .pixels = {1, 0, 2, 0}},
         {3, 1, {c2, c1, 0}}},
        {"16 bits default 5-5-5: top bit ignored, 5-bit values scaled to 8",
         {.biWidth = 3,
          .biBitCount = 16,
          .pixels = {0xFF, 0xFF, 0x01, 0x00, 0x00, 0x7C, 0, 0}},  // 0xFFFF 0x0001 0x7C00
         {3, 1, {0xFFFFFF, 0x000008, 0xFF0000}}},
        {"16 bits 5-6-0 after the header: a zero mask gives 0",
         {.biBitCount = 16,
          .biCompression = 3,
          .masks = {0xF800, 0x07E0, 0},
          .pixels = {0x20, 0xFC, 0, 0}},  // 0xFC20: red 31, green 33
         {1, 1, {0xFF8600}}},
        {"16 bits 4-4-4 held in a 56-byte header",
         {.biSize = 56,
          .biBitCount = 16,
          .biCompression = 3,
          .masks = {0x0F00, 0x00F0, 0x000F, 0},
          .pixels = {0x1F, 0x0F, 0, 0}},  // 0x0F1F: red 15, green 1, blue 15
         {1, 1, {0xFF11FF}}},
        {"32 bits 10-10-10: wide channels round to nearest",
         {.biBitCount = 32,
          .biCompression = 3,
          .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
          .pixels = {0x01, 0x00, 0xF8, 0xFF}},  // 0xFFF80001: red 1023, green 512, blue 1
         {1, 1, {0xFF8000}}},
        {"32 bits BI_ALPHABITFIELDS: four masks after the header, alpha ignored",
         {.biBitCount = 32,
          .biCompression = 6,
          .masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
          .pixels = {0x11, 0x22, 0x33, 0x44}},
         {1, 1, {0x112233}}},
        {"32 bits default: the top byte ignored",
         {.biBitCount = 32, .pixels = {0x33, 0x22, 0x11, 0xFF}},
         {1, 1, {0x112233}}},
        {"24 bits top-down",
         {.biHeight = -2, .pixels = {0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0}},
         {1, 2, {0x030201, 0x060504}}},
        {"a 16-byte OS/2 2.x header", {.biSize = 16}, {1, 1, {0x302010}}},
        {"24 bits cut inside the top row: whole pixels kept, the rest black",
         {.biWidth = 3,
          .biHeight = 2,
          .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0,  // bottom row and its padding
                     10, 11, 12, 13}},                    // top row: one whole pixel
         {3, 2, {0x0C0B0A, 0, 0, 0x030201, 0x060504, 0x090807}}},
        {"no pixel data at all", {.pixels = {}}, {1, 1, {0}}},
        {"RLE8: runs, delta, end of line, padded absolute group, end of bitmap",
         {.biWidth = 4,
          .biHeight = 3,
          .biBitCount = 8,
          .biCompression = 1,
          .table = {0, c1, c2, c3, c4},
          .pixels = {2, 1,              // 2 x index 1 on the bottom row
                     0, 2, 1, 1,        // delta: 1 right, 1 up, to (3, 1)
                     3, 2,              // 3 x index 2: one fits, two fall off the edge
                     0, 0,              // end of line: to (0, 2)
                     0, 3, 3, 4, 3, 0,  // absolute: indexes 3 4 3, padded to 16 bits
                     0, 1,              // end of bitmap
                     4, 4}},            // never read
         {4, 3, {c3, c4, c3, 0, 0, 0, 0, c2, c1, c1, 0, 0}}},
        {"RLE4: alternating run and a padded absolute group",
         {.biWidth = 8,
          .biBitCount = 4,
          .biCompression = 2,
          .table = {0, c1, c2, c3, c4, c5},
          .pixels = {3, 0x12,                    // 3 pixels: 1 2 1
                     0, 5, 0x34, 0x53, 0x40, 0,  // absolute: 3 4 5 3 4, padded to 16 bits
                     0, 1}},                     // end of bitmap
         {8, 1, {c1, c2, c1, c3, c4, c5, c3, c4}}},
    };
}

// Every layout is decoded whole from memory and compared as a Picture, the case's text naming a
// failure.
TEST(BmpReader, DecodesEachPixelLayout) {
    for (const auto& c : LayoutCases()) {
        Bitmap bitmap;
        BmpReader::Decode(Encode(c.fields), bitmap);
        EXPECT_EQ((Picture{bitmap.Width(), bitmap.Height(), PixelsOf(bitmap)}), c.picture)
            << c.what;
    }
}

// The pixels of picture inside rect, which lies inside it.
Picture Crop(const Picture& picture, const BmpRect& rect) {
    // Rows y from top to bottom index pixels at y × width + x, the top-down order that Picture
    // keeps.
    Picture crop{rect.right - rect.left, rect.bottom - rect.top, {}};
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            crop.pixels.push_back(picture.pixels[static_cast<size_t>(y * picture.width + x)]);
    return crop;
}

// rect within a picture of width x height, as the reader clips it; empty when nothing is left.
BmpRect Clipped(const BmpRect& rect, int width, int height) {
    // Each side is clamped to the picture. Any rectangle left with no area becomes the default
    // BmpRect. Zero-width, left-of and below-the-picture rectangles therefore all expect the same
    // empty result from Decode.
    const BmpRect inside{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                         std::min(rect.bottom, height)};
    return inside.Empty() ? BmpRect{} : inside;
}

// Every rectangle of a picture up to 8 x 3 pixels and some reaching beyond it.
std::vector<BmpRect> Rects(int width, int height) {
    // Beyond the picture: the whole-picture marker, overhanging the top-left, overhanging the
    // bottom-right, zero width, wholly left and wholly below.
    std::vector<BmpRect> rects = {kWholeBmp,    {-5, -5, 2, 1}, {1, 1, 100, 100},
                                  {3, 0, 3, 5}, {-3, 0, -1, 1}, {0, height, width, height + 4}};
    // Every rectangle with sides inside the picture. For 8 × 3 that is 36 column spans × 6 row
    // spans = 216.
    for (int top = 0; top < height; ++top)
        for (int bottom = top + 1; bottom <= height; ++bottom)
            for (int left = 0; left < width; ++left)
                for (int right = left + 1; right <= width; ++right)
                    rects.push_back({left, top, right, bottom});
    return rects;
}

// For each layout and rectangle, Decode must return the clipped rectangle and fill the bitmap with
// exactly that crop of the whole picture.
TEST(BmpReader, DecodesAnyPartAsTheWholePictureHasIt) {
    for (const auto& c : LayoutCases()) {
        const Bytes file = Encode(c.fields);
        for (const BmpRect& rect : Rects(c.picture.width, c.picture.height)) {
            // Prefilled and reused per rectangle, so each decode must replace the bitmap's size
            // and contents, not only the pixels it touches.
            Bitmap bitmap(1, 1, 0xABCDEF);
            const BmpRect held = BmpReader::Decode(file, rect, bitmap);
            const BmpRect expected = Clipped(rect, c.picture.width, c.picture.height);
            ASSERT_EQ(held, expected) << c.what;
            ASSERT_EQ((Picture{bitmap.Width(), bitmap.Height(), PixelsOf(bitmap)}),
                      Crop(c.picture, expected))
                << c.what << ": " << rect.left << "," << rect.top << " to " << rect.right << ","
                << rect.bottom;
        }
    }
}

// An empty input is not an error. The 2 × 2 bitmap beforehand shows that Decode resets it to 0 ×
// 0.
TEST(BmpReader, EmptyFileGivesAnEmptyBitmap) {
    Bitmap bitmap(2, 2);
    BmpReader::Decode({}, bitmap);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

// Each path fails to open with EFOpenError, and the message names the path and the reason.
TEST(BmpReaderLoad, NamesTheFileItCannotOpen) {
    test::TempDir dir;
    const std::string fifo = dir.Dir() + "t1.bmp";
    // A FIFO is not a regular file. Reading it could block until a writer opened it, so the test
    // depends on Load refusing it first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    BmpReader reader;
    Bitmap bitmap;
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.Dir() + "missing.bmp", "No such file or directory"},
        {dir.Dir(), "Is a directory"},
        {fifo, "Not a regular file"},  // opening it must not wait for a writer
        {"/dev/zero", "Not a regular file"},
    };
    for (const auto& c : cases) {
        try {
            reader.Load(c.path, bitmap);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.what(), "Cannot open file \"" + c.path + "\". " + c.reason);
        }
    }
}

// Two 1 × 1 files loaded into one bitmap. The same Data() pointer after the second shows that a
// picture of the same size reuses the first one's memory. An empty file then leaves the bitmap
// empty.
TEST(BmpReaderLoad, LoadsTileAfterTileIntoTheSameMemory) {
    test::TempDir dir;
    const auto asText = [](const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
    const std::string first = dir.Write("t1.bmp", asText(Encode({})));
    const std::string second =
        dir.Write("t2.bmp", asText(Encode({.pixels = {0x33, 0x22, 0x11, 0}})));
    const std::string empty = dir.Write("t3.bmp");
    BmpReader reader;
    Bitmap bitmap;
    reader.Load(first, bitmap);
    EXPECT_EQ(PixelsOf(bitmap), Pixels{0x302010});
    const uint32_t* memory = bitmap.Data();
    reader.Load(second, bitmap);
    EXPECT_EQ(PixelsOf(bitmap), Pixels{0x112233});
    EXPECT_EQ(bitmap.Data(), memory);
    reader.Load(empty, bitmap);
    EXPECT_TRUE(bitmap.Empty());
}

// The bytes as a std::string, the form that TempDir::Write takes.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Picture PictureOf(const Bitmap& bitmap) {
    return {bitmap.Width(), bitmap.Height(), PixelsOf(bitmap)};
}

// A picture's pixels as 32-bit BMP rows hold them, top row first: blue, green, red, 0.
Bytes Bgr0Rows(const Bitmap& picture) {
    Bytes rows;
    for (const uint32_t pixel : PixelsOf(picture)) PutU32(rows, pixel);
    return rows;
}

// An RLE8 file of the real picture's green channel as colour indexes, with the real picture's
// first 256 pixels as its colour table: even rows as runs of one pixel, odd rows as absolute
// groups of 255 and the rest (odd lengths, so padded). Over 64 KiB of data, to be read in
// several chunks.
struct RlePicture {
    Bytes file;
    Picture picture;
};

// The colour table is the real picture's first 256 pixels, and each pixel's index is its green
// channel.
RlePicture RealRle8() {
    const Bitmap& real = test::RealPicture();
    const Pixels table(real.Data(), real.Data() + 256);
    BmpFields fields{.biWidth = real.Width(),
                     .biHeight = real.Height(),
                     .biBitCount = 8,
                     .biCompression = 1,
                     .table = table,
                     .pixels = {}};
    // The expected picture: each pixel's green value looked up in the table, rows top-down.
    Picture picture{real.Width(), real.Height(), {}};
    for (int y = 0; y < real.Height(); ++y)
        for (int x = 0; x < real.Width(); ++x)
            picture.pixels.push_back(table[(real.Pixel(x, y) >> 8) & 0xFF]);
    Bytes& data = fields.pixels;
    for (int y = real.Height() - 1; y >= 0; --y) {  // bottom-up
        const auto index = [&](int x) { return static_cast<uint8_t>(real.Pixel(x, y) >> 8); };
        // A run of count 1 followed by the index codes one pixel. Every pixel on even rows is
        // coded this way.
        if (y % 2 == 0) {
            for (int x = 0; x < real.Width(); ++x) data.insert(data.end(), {1, index(x)});
        } else {
            // At width 480 the groups are 255 and 225 pixels. Both are at least 3, so neither
            // count reads as an escape code. Both are odd, so each is padded to 16 bits.
            for (int x = 0; x < real.Width();) {
                const int count = std::min(255, real.Width() - x);
                data.insert(data.end(), {0, static_cast<uint8_t>(count)});
                for (int i = 0; i < count; ++i) data.push_back(index(x++));
                if (count % 2 != 0) data.push_back(0);
            }
        }
        // An end-of-line code closes each row. Each even row then takes 480 × 2 + 2 = 962 bytes.
        data.insert(data.end(), {0, 0});  // end of line
    }
    data.insert(data.end(), {0, 1});  // end of bitmap
    return {Encode(fields), picture};
}

// Parts of files larger than the reader's first read, read from the file, against the whole
// picture decoded from memory: rows bottom-up and top-down, uncompressed and RLE8, whole and cut
// short inside a row.
TEST(BmpReaderOpen, DecodesPartsOfALargeFileAsTheWholePictureHasThem) {
    // The cut offsets below depend on these sizes. A 24-bit row is 480 × 3 = 1440 bytes with no
    // padding, and a 32-bit row is 1920.
    const Bitmap& real = test::RealPicture();
    ASSERT_EQ(real.Width(), 480);
    ASSERT_EQ(real.Height(), 270);
    test::TempDir dir;
    test::WriteTile(dir.Dir() + "24-bit.bmp", real);
    const Bytes bottomUp = test::ReadBytes(dir.Dir() + "24-bit.bmp");
    const Bytes topDown =
        Encode({.biWidth = 480, .biHeight = -270, .biBitCount = 32, .pixels = Bgr0Rows(real)});
    const RlePicture rle = RealRle8();
    const struct {
        const char* what;
        Bytes file;
        size_t keep;  // bytes of the file kept
    } files[] = {
        {"24 bits, bottom-up", bottomUp, bottomUp.size()},
        {"24 bits, cut inside row 100 from the bottom", bottomUp, 54 + 1440 * 100 + 700},
        {"32 bits, top-down", topDown, topDown.size()},
        {"32 bits, cut inside row 200", topDown, 54 + 1920 * 200 + 9},
        {"RLE8", rle.file, rle.file.size()},
        {"RLE8, cut in the middle", rle.file, rle.file.size() / 2},
    };
    // Rectangles: the whole picture, the four corner and middle tiles, the last column, one row,
    // an overhang at the top-left, a single pixel and a rectangle wholly below the picture.
    const BmpRect rects[] = {
        kWholeBmp,          {0, 0, 64, 32},     {200, 100, 264, 132}, {416, 238, 480, 270},
        {479, 0, 480, 270}, {0, 150, 480, 151}, {-10, -10, 5, 5},     {101, 3, 102, 4},
        {0, 270, 480, 300}};
    BmpReader reader;
    Bitmap bitmap;
    for (const auto& f : files) {
        // The reference is the kept bytes decoded from memory, so a cut file is compared with
        // itself cut, not with the real picture.
        const Bytes kept(f.file.begin(), f.file.begin() + static_cast<ptrdiff_t>(f.keep));
        const std::string path = dir.Write("part.bmp", AsText(kept));
        Bitmap whole;
        BmpReader::Decode(kept, whole);
        for (const BmpRect& rect : rects) {
            // Opened afresh for each rectangle. The size still comes from the header, 480 × 270,
            // even when the data is cut.
            BmpPicture picture = reader.Open(path);
            ASSERT_EQ(picture.Width(), 480) << f.what;
            ASSERT_EQ(picture.Height(), 270) << f.what;
            const BmpRect held = picture.Decode(rect, bitmap);
            ASSERT_EQ(held, Clipped(rect, 480, 270)) << f.what;
            EXPECT_EQ(PictureOf(bitmap), Crop(PictureOf(whole), held))
                << f.what << ": " << rect.left << "," << rect.top;
        }
    }
    // Loading the whole top-down 32-bit file must give back the real picture, which checks
    // Bgr0Rows and Encode as well.
    EXPECT_EQ(PictureOf(test::RealPicture()), PictureOf([&] {
                  reader.Load(dir.Write("whole.bmp", AsText(topDown)), bitmap);
                  return bitmap;
              }()));
    // The whole RLE file from memory must give the picture that RealRle8 worked out from the
    // table.
    BmpReader::Decode(rle.file, bitmap);
    EXPECT_EQ(PictureOf(bitmap), rle.picture);
}

// What a header claims decides neither what is read nor what is allocated: the part asked for
// does, and the file's size.
TEST(BmpReaderOpen, ReadsOnlyWhatThePartAskedForNeeds) {
    test::TempDir dir;
    // 54 + 1440 × 270 = 388,854 bytes.
    test::WriteTile(dir.Dir() + "real.bmp", test::RealPicture());  // 388,854 bytes
    const Bitmap tile = test::RealPiece(0, 0, 64, 32);
    test::WriteTile(dir.Dir() + "sparse.bmp", tile);
    // A 4 × 2 RLE8 file: a run of 4 fills the bottom row, then runs with no end of line go past
    // its edge. The expected picture keeps the top row black, so those runs fill nothing.
    Bytes endless = Encode({.biWidth = 4,
                            .biHeight = 2,
                            .biBitCount = 8,
                            .biCompression = 1,
                            .table = {0, 0x123456},
                            .pixels = {4, 1}});  // the bottom row, then runs past its edge
    // 2 << 20 pairs of bytes, 4 MiB of runs of 255 pixels.
    for (int i = 0; i < (2 << 20); ++i) endless.insert(endless.end(), {255, 1});
    const struct {
        const char* what;
        std::string path;
        uint64_t sparseSize;  // the file made this long with a hole, when not 0
        BmpRect part;
        Picture picture;
        // A bound for each case. The sparse file reads within a 64 KiB chunk, the claimed 8192 ×
        // 8192 file only its 54 bytes, and the cell 64 KiB plus 32 rows of 64 × 3 = 192 bytes. The
        // endless runs read within two 64 KiB chunks.
        uint64_t maxRead;
    } cases[] = {
        {"a 64 x 32 tile at the start of a sparse 100 GB file", dir.Dir() + "sparse.bmp",
         uint64_t{100} << 30, kWholeBmp, PictureOf(tile), 64 << 10},
        {"headers claiming 8192 x 8192 pixels in 54 bytes",
         dir.Write("claim.bmp", AsText(Encode({.biWidth = 8192, .biHeight = 8192, .pixels = {}}))),
         0,
         {0, 0, 64, 32},
         {64, 32, Pixels(64 * 32, 0)},
         54},
        {"a cell of a picture of 388,854 bytes",
         dir.Dir() + "real.bmp",
         0,
         {64, 0, 128, 32},
         Crop(PictureOf(test::RealPicture()), {64, 0, 128, 32}),
         (64 << 10) + 32 * 192},
        {"run-length data that runs on for 4 MiB",
         dir.Write("endless.bmp", AsText(endless)),
         0,
         kWholeBmp,
         {4, 2, {0, 0, 0, 0, 0x123456, 0x123456, 0x123456, 0x123456}},
         2 * (64 << 10)},
    };
    BmpReader reader;
    for (const auto& c : cases) {
        // Extending the file leaves a hole after the tile, so its length is 100 GiB while its data
        // is the tile's.
        if (c.sparseSize != 0) std::filesystem::resize_file(c.path, c.sparseSize);
        Bitmap bitmap;
        // BytesRead is read before and after, and the difference is charged to this one Decode.
        const uint64_t before = test::BytesRead();
        reader.Open(c.path).Decode(c.part, bitmap);
        // Besides, the read of the count itself.
        EXPECT_LE(test::BytesRead() - before, c.maxRead + 1024) << c.what;
        EXPECT_EQ(bitmap.Width(), c.picture.width) << c.what;
        EXPECT_EQ(bitmap.Height(), c.picture.height) << c.what;
        EXPECT_EQ(PixelsOf(bitmap), c.picture.pixels) << c.what;
    }
}

using test::LoadOutcome;
using test::SizeText;

// Probe's outcome in the same text form as LoadOutcome: the size, or the Error's message. Any
// mismatch then prints as two strings.
std::string ProbeOutcome(const std::string& path) {
    try {
        const BmpProbe probe = BmpReader::Probe(path);
        return SizeText(probe.width, probe.height);
    } catch (const Error& error) {
        return error.what();
    }
}

// Probe and Load must agree on size or message, over the hand-made files and every file of the
// suite's b/ and g/ folders.
TEST(BmpReaderProbe, AgreesWithLoadOnEveryFile) {
    test::TempDir dir;
    const auto asText = [](const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); };
    // Cut at 40 bytes, inside the info header, which starts at byte 14.
    Bytes cut = Encode({});
    cut.resize(40);
    const Pixels rgb565 = {0xF800, 0x07E0, 0x001F};
    std::vector<std::string> paths = {
        dir.Write("empty.bmp"),
        dir.Write("cut.bmp", asText(cut)),
        dir.Write("offset-past-end.bmp", asText(Encode({.bfOffBits = 59}))),
        dir.Write("v5.bmp", asText(Encode({.biSize = 124, .biWidth = 3, .biHeight = -2}))),
        dir.Write("masks-after.bmp",
                  asText(Encode({.biBitCount = 16, .biCompression = 3, .masks = rgb565}))),
        dir.Write("text.bmp", "not a picture"),
        dir.Dir() + "missing.bmp",
        dir.Dir(),
    };
    // TESSAVIEW_BMPSUITE names the suite's directory, and each entry of the two folders is added
    // as it is listed.
    for (const char* folder : {"b/", "g/"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TESSAVIEW_BMPSUITE) + folder))
            paths.push_back(entry.path().string());
    for (const std::string& path : paths) EXPECT_EQ(ProbeOutcome(path), LoadOutcome(path)) << path;
}

// The 58-byte file and 64 bytes of 'x' are grown to 2 GiB. The probe must read under 1024 bytes
// whether the headers are good or refused.
TEST(BmpReaderProbe, ReadsOnlyTheHeadersOfAHugeFile) {
    test::TempDir dir;
    const struct {
        const char* what;
        Bytes start;
        const char* outcome;
    } cases[] = {
        {"a BMP of 8192 x 8192", Encode({.biWidth = 8192, .biHeight = 8192}), "8192x8192"},
        {"no BMP", Bytes(64, 'x'), "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Write("huge.bmp", std::string(c.start.begin(), c.start.end()));
        // resize_file leaves a hole, so the test stays small on disk while the file's length is 2
        // GiB.
        std::filesystem::resize_file(path, uint64_t{2} << 30);  // sparse: no disk is used
        const uint64_t before = test::BytesRead();
        EXPECT_EQ(ProbeOutcome(path), c.outcome) << c.what;
        // The headers, and the read of the count itself.
        EXPECT_LT(test::BytesRead() - before, 1024u) << c.what;
    }
}

}  // namespace
}  // namespace tv
