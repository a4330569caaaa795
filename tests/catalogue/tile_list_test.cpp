/*
 * Checks the text passed to and from a file dialog, and the scan of the directory that text names.
 * DialogText and PathFromDialogText must undo each other. ScanTiles splits the text into a
 * directory with its trailing separator, a file name and that name's tile number. It lists the
 * directory's .bmp files in name order and records the errno of a failed open.
 */
#include "catalogue/tile_list.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temp_dir.h"

namespace tv {
namespace {

// Each case is checked both ways: a space, comma, tab or quote adds surrounding quotes, an inner
// quote is doubled, and non-ASCII letters alone need none.
TEST(DialogText, QuotesExactlyThePathsThatNeedIt) {
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"/maps/t1.bmp", "/maps/t1.bmp"},
        {"/maps/Town Map/t1.bmp", "\"/maps/Town Map/t1.bmp\""},
        {"/maps/a,b/t1.bmp", "\"/maps/a,b/t1.bmp\""},
        {"/maps/tab\there/t1.bmp", "\"/maps/tab\there/t1.bmp\""},
        {"/maps/say \"hi\"/t1.bmp", "\"/maps/say \"\"hi\"\"/t1.bmp\""},
        {"/maps/Город/t1.bmp", "/maps/Город/t1.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogText(c.path), c.text) << c.path;
        EXPECT_EQ(PathFromDialogText(c.text), c.path) << c.text;
    }
}

TEST(ScanTiles, ListsTheChosenDirectoryInNameOrder) {
    test::TempDir dir;
    // readme.txt is left out while t101.BMP is kept, so the extension matches in any letter case.
    for (const char* name : {"t103.bmp", "t101.BMP", "t102.bmp", "readme.txt"}) dir.Write(name);
    const TileScan scan = ScanTiles(DialogText(dir.Dir() + "t102.bmp"));
    EXPECT_EQ(scan.directory, dir.Dir());
    EXPECT_EQ(scan.fileName, "t102.bmp");
    // The text after the name's first digit up to the dot: "t102.bmp" gives "02".
    EXPECT_EQ(scan.number, "02");
    EXPECT_EQ(scan.files,
              (TileList{dir.Dir() + "t101.BMP", dir.Dir() + "t102.bmp", dir.Dir() + "t103.bmp"}));
}

TEST(ScanTiles, TakesAQuotedDirectoryWhole) {
    test::TempDir dir;
    const std::string tile = dir.Write("Town Map, \"old\"/t11.bmp");
    const TileScan scan = ScanTiles(DialogText(tile));
    EXPECT_EQ(scan.directory, dir.Dir() + "Town Map, \"old\"/");
    EXPECT_EQ(scan.fileName, "t11.bmp");
    EXPECT_EQ(scan.files, TileList{tile});
}

TEST(ScanTiles, ScansTheDirectoryOfANameThatDoesNotExist) {
    test::TempDir dir;
    dir.Write("t11.bmp");
    // Only the chosen name's directory is listed; the name itself need not exist.
    EXPECT_EQ(ScanTiles(dir.Dir() + "typed.bmp").files, TileList{dir.Dir() + "t11.bmp"});
}

TEST(ScanTiles, FindsNothingInAnEmptyOrMissingDirectoryAndSaysWhichItWas) {
    test::TempDir dir;
    const std::string file = dir.Write("notes.txt");
    const struct {
        std::string chosen;
        int openError;
    } cases[] = {
        {dir.Dir() + "t1.bmp", 0},
        {dir.Dir() + "missing/t1.bmp", ENOENT},
        {file + "/t1.bmp", ENOTDIR},
    };
    // An empty directory gives openError 0, while a missing directory or a file taken as one gives
    // the errno of the failed open.
    for (const auto& c : cases) {
        const TileScan scan = ScanTiles(c.chosen);
        EXPECT_TRUE(scan.files.empty()) << c.chosen;
        EXPECT_EQ(scan.openError, c.openError) << c.chosen;
        EXPECT_EQ(scan.fileName, "t1.bmp") << c.chosen;
    }
}

}  // namespace
}  // namespace tv
