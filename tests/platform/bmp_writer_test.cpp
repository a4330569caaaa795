#include "platform/picture/bmp_writer.h"
#include "support/picture_compare.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture/bmp_reader.h"
#include "support/bytes.h"
#include "support/file_size_limit.h"
#include "support/read_file.h"
#include "support/temp_dir.h"

namespace tv {
namespace {

using test::Bytes;
using Names = std::vector<std::string>;

using test::PutU16;
using test::PutU32;
using test::ReadBytes;
using test::ReadText;
using test::SamePixels;

// A picture whose every pixel differs from its neighbours.
Bitmap Pattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Row(y)[x] = static_cast<uint32_t>(x * 0x010307 + y * 0x0B0D00) & 0xFFFFFF;
    return picture;
}

Bitmap Rows(const Bitmap& picture, int first, int count) {
    Bitmap band(picture.Width(), count);
    std::copy(picture.Row(first), picture.Row(first + count), band.Data());
    return band;
}

Bitmap Load(const std::string& path) {
    Bitmap bitmap;
    BmpReader().Load(path, bitmap);
    return bitmap;
}

TEST(BmpWriter, WritesTheHeadersAndBottomUpRowsFieldByField) {
    test::TempDir dir;
    Bitmap picture(3, 2);
    const uint32_t top[] = {0x010203, 0x040506, 0x070809};
    const uint32_t bottom[] = {0x0A0B0C, 0x0D0E0F, 0x101112};
    std::copy(std::begin(top), std::end(top), picture.Row(0));
    std::copy(std::begin(bottom), std::end(bottom), picture.Row(1));
    const std::string path = dir.Dir() + "out.bmp";
    WriteBmp(path, picture);

    Bytes expected = {'B', 'M'};  // bfType
    PutU32(expected, 78);         // bfSize: 14 + 40 + 24 pixel bytes
    PutU16(expected, 0);          // bfReserved1
    PutU16(expected, 0);          // bfReserved2
    PutU32(expected, 54);         // bfOffBits
    PutU32(expected, 40);         // biSize
    PutU32(expected, 3);          // biWidth
    PutU32(expected, 2);          // biHeight: positive, rows bottom-up
    PutU16(expected, 1);          // biPlanes
    PutU16(expected, 32);         // biBitCount
    PutU32(expected, 0);          // biCompression: BI_RGB
    PutU32(expected, 24);         // biSizeImage: stride 12 x 2 rows
    PutU32(expected, 0);          // biXPelsPerMeter
    PutU32(expected, 0);          // biYPelsPerMeter
    PutU32(expected, 0);          // biClrUsed
    PutU32(expected, 0);          // biClrImportant
    for (const uint8_t b : {0x0C, 0x0B, 0x0A, 0, 0x0F, 0x0E, 0x0D, 0, 0x12, 0x11, 0x10, 0})
        expected.push_back(b);  // the bottom row first: blue, green, red, 0
    for (const uint8_t b : {0x03, 0x02, 0x01, 0, 0x06, 0x05, 0x04, 0, 0x09, 0x08, 0x07, 0})
        expected.push_back(b);  // then the top row
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});
}

TEST(BmpWriter, RoundTripsThroughTheReaderAtOddSizes) {
    test::TempDir dir;
    const struct {
        int width;
        int height;
    } sizes[] = {{1, 1}, {3, 2}, {65, 33}, {2, 2500}};  // 2500 rows: more than one pwritev takes
    for (const auto [width, height] : sizes) {
        const Bitmap picture = Pattern(width, height);
        WriteBmp(dir.Dir() + "out.bmp", picture);
        EXPECT_TRUE(SamePixels(Load(dir.Dir() + "out.bmp"), picture)) << width << "x" << height;
    }
}

// The writer puts pixels into the file straight from memory, so their fourth byte is the file's:
// it must be 0 whatever a tile held there (the alpha of a 32-bit file, or stray bytes). Tiles come
// in through the reader, which gives every pixel as 0x00RRGGBB.
TEST(BmpWriter, NoTileBringsAnythingIntoThePixelsFourthByte) {
    test::TempDir dir;
    Bytes alpha = {'B', 'M'};
    PutU32(alpha, 54 + 8);  // bfSize
    PutU32(alpha, 0);       // bfReserved1, bfReserved2
    PutU32(alpha, 54);      // bfOffBits
    PutU32(alpha, 40);      // biSize
    PutU32(alpha, 2);       // biWidth
    PutU32(alpha, 1);       // biHeight
    PutU16(alpha, 1);       // biPlanes
    PutU16(alpha, 32);      // biBitCount, then BI_RGB, sizes, resolution and colours all 0
    alpha.resize(54, 0);
    for (const uint8_t b : {0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80}) alpha.push_back(b);
    std::vector<std::string> tiles = {
        dir.Write("alpha.bmp", std::string(alpha.begin(), alpha.end()))};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TESSAVIEW_BMPSUITE) + "g"))
        tiles.push_back(entry.path().string());
    for (const std::string& tile : tiles) {
        const Bitmap picture = Load(tile);
        WriteBmp(dir.Dir() + "out.bmp", picture);
        const Bytes file = ReadBytes(dir.Dir() + "out.bmp");
        ASSERT_EQ(file.size(), 54 + 4 * static_cast<size_t>(picture.Width()) * picture.Height());
        size_t nonZero = 0;
        for (size_t at = 54 + 3; at < file.size(); at += 4) nonZero += file[at] != 0;
        EXPECT_EQ(nonZero, 0u) << tile;
        EXPECT_TRUE(SamePixels(Load(dir.Dir() + "out.bmp"), picture)) << tile;
    }
}

TEST(BmpWriter, PlacesBandsAtTheirRowsInAnyOrder) {
    test::TempDir dir;
    const std::string path = dir.Dir() + "out.bmp";
    const Bitmap picture = Pattern(65, 33);
    const struct {
        const char* what;
        std::vector<int> firstRows;  // bands of 10 rows; the last one is 3 rows
    } cases[] = {
        {"top band first, as the export renders", {0, 10, 20, 30}},
        {"bottom band first", {30, 20, 10, 0}},
        {"mixed", {20, 0, 30, 10}},
        {"one band only: the rows never written are black", {10}},
    };
    for (const auto& c : cases) {
        Bitmap expected(65, 33);
        {
            BmpWriter writer(path, 65, 33);
            for (const int first : c.firstRows) {
                const Bitmap band = Rows(picture, first, std::min(10, 33 - first));
                writer.WriteRows(first, band);
                std::copy(band.Row(0), band.Row(band.Height()), expected.Row(first));
            }
            writer.Commit();
        }
        EXPECT_TRUE(SamePixels(Load(path), expected)) << c.what;
        EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"}) << c.what;
    }
}

// Black blocks of the file are left as holes; a pixel of colour anywhere in a block, even its
// first or last byte, is written.
TEST(BmpWriter, LeavesBlackBlocksAsHolesAndWritesEveryColouredPixel) {
    test::TempDir dir;
    const std::string path = dir.Dir() + "out.bmp";
    constexpr int kWidth = 3000;  // rows of 12,000 bytes: blocks cut rows at changing places
    constexpr int kHeight = 400;
    Bitmap picture(kWidth, kHeight);
    // The last pixel of the first block and the first of the second (the pixels start at byte
    // 54 of the file, at the bottom row), a pixel in the middle, and the top row's last pixel.
    const int bottom = kHeight - 1;
    const struct {
        int x, y;
    } coloured[] = {
        {(4096 - 54) / 4 - 1, bottom}, {(4096 - 54) / 4, bottom}, {1500, 200}, {kWidth - 1, 0}};
    for (const auto& p : coloured) picture.Row(p.y)[p.x] = 0x00A1B2C3;
    WriteBmp(path, picture);
    EXPECT_TRUE(SamePixels(Load(path), picture));
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 54 + int64_t{kWidth} * kHeight * 4);
    // Four coloured pixels touch at most five blocks of the 4.8 MB file, the headers one more.
    EXPECT_LE(status.st_blocks * 512, 6 * 4096) << "blocks in use";
}

TEST(BmpWriter, RefusesBandsOutsideThePicture) {
    test::TempDir dir;
    BmpWriter writer(dir.Dir() + "out.bmp", 4, 4);
    EXPECT_THROW(writer.WriteRows(0, Bitmap(3, 1)), std::invalid_argument);
    EXPECT_THROW(writer.WriteRows(-1, Bitmap(4, 1)), std::invalid_argument);
    EXPECT_THROW(writer.WriteRows(2, Bitmap(4, 3)), std::invalid_argument);
}

TEST(BmpWriter, RefusesSizesTheFormatCannotHold) {
    test::TempDir dir;
    const struct {
        int width;
        int height;
        const char* message;
    } cases[] = {
        {0, 5, "A picture of 0 x 5 pixels is empty and cannot be saved as a BMP file"},
        {5, -1, "A picture of 5 x -1 pixels is empty and cannot be saved as a BMP file"},
        // bfSize is 32 bits: 54 + 4 x 1073741810 is the largest file it can state.
        {1073741811, 1,
         "A picture of 1073741811 x 1 pixels is too large for a BMP file (at most 1073741810 "
         "pixels)"},
        {65536, 65536,
         "A picture of 65536 x 65536 pixels is too large for a BMP file (at most 1073741810 "
         "pixels)"},
    };
    for (const auto& c : cases) {
        try {
            BmpWriter writer(dir.Dir() + "out.bmp", c.width, c.height);
            ADD_FAILURE() << "no error for " << c.width << "x" << c.height;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_TRUE(test::EntryNames(dir.Path()).empty());
}

TEST(BmpWriter, NamesTheTargetWhenItCannotBeCreatedOrReplaced) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder.bmp");
    dir.Write("folder.bmp/inside");  // a directory that rename() cannot replace
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.Dir() + "missing/out.bmp", "No such file or directory"},
        {dir.Dir() + "folder.bmp", "Is a directory"},
    };
    for (const auto& c : cases) {
        try {
            WriteBmp(c.path, Pattern(3, 2));
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.what(), "Cannot create file \"" + c.path + "\". " + c.reason);
        }
        EXPECT_EQ(test::EntryNames(dir.Path()), Names{"folder.bmp"}) << c.path;
    }
}

TEST(BmpWriter, AFailureLeavesTheOldTargetAndNoTemporaryFile) {
    test::TempDir dir;
    const std::string path = dir.Write("out.bmp", "the old picture");
    const Bitmap picture = Pattern(65, 33);  // 54 + 8580 bytes
    try {
        const test::FileSizeLimit full(1000);
        BmpWriter writer(path, 65, 33);
        writer.Commit();
        ADD_FAILURE() << "a file that cannot reach its size was committed";
    } catch (const EWriteError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
    }
    EXPECT_EQ(ReadText(path), "the old picture");
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});

    try {
        BmpWriter writer(path, 65, 33);
        const test::FileSizeLimit full(1000);
        writer.WriteRows(0, picture);
        ADD_FAILURE() << "a band past the limit was written";
    } catch (const EWriteError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
    }
    EXPECT_EQ(ReadText(path), "the old picture");
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});

    {
        BmpWriter writer(path, 65, 33);
        writer.WriteRows(0, picture);
    }  // never committed
    EXPECT_EQ(ReadText(path), "the old picture");
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});
}

TEST(BmpWriter, GivesThePictureTheUsualPermissions) {
    test::TempDir dir;
    const mode_t previous = umask(022);
    WriteBmp(dir.Dir() + "out.bmp", Pattern(1, 1));
    umask(previous);
    struct stat status {};
    ASSERT_EQ(stat((dir.Dir() + "out.bmp").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// Replacing keeps what the old file's users rely on: its permissions, and a link that leads to
// it, wherever it points.
TEST(BmpWriter, ReplacesTheFileALinkLeadsToAndKeepsItsPermissions) {
    test::TempDir dir;
    const std::string real = dir.Write("maps/real.bmp", "old");
    chmod(real.c_str(), 0640);
    std::filesystem::create_symlink("maps/real.bmp", dir.Path() / "relative.bmp");
    std::filesystem::create_symlink(dir.Path() / "relative.bmp", dir.Path() / "absolute.bmp");
    std::filesystem::create_symlink("maps/new.bmp", dir.Path() / "dangling.bmp");
    for (const char* name : {"relative.bmp", "absolute.bmp", "dangling.bmp"}) {
        WriteBmp(dir.Dir() + name, Pattern(2, 1));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / name)) << name;
    }
    EXPECT_EQ(ReadBytes(real), ReadBytes(dir.Dir() + "relative.bmp"));
    EXPECT_EQ(ReadBytes(real).size(), 54u + 8u);
    EXPECT_EQ(ReadBytes(dir.Dir() + "maps/new.bmp").size(), 54u + 8u);
    struct stat status {};
    ASSERT_EQ(stat(real.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(test::EntryNames(dir.Path() / "maps"), (Names{"new.bmp", "real.bmp"}));
}

}  // namespace
}  // namespace tv
