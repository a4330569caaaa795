// tessaview-export run as a user runs it: arguments in, text and exit status out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

struct Result {
    int status;
    std::string out, err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

Result Export(const std::vector<std::string>& args) {
    const test::TempDir capture;
    std::string command = TESSAVIEW_EXPORT;
    for (const auto& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    const std::string out = capture.Dir() + "out", err = capture.Dir() + "err";
    const int status = std::system((command + " >" + out + " 2>" + err).c_str());
    return {WEXITSTATUS(status), test::ReadText(out), test::ReadText(err)};
}

// A map ten cells wide whose rows hold tiles 3 to 8, 13 to 18 and 23 to 28, with zero-padded
// names (t1003.bmp).
void WriteMap(const std::string& directory) {
    for (int row = 0; row < 3; ++row)
        for (int col = 3; col <= 8; ++col) test::WriteTile(directory, row * 10 + col, 3);
}

TEST(TessaviewExport, PrintsTheGridOfADirectory) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const Result run = Export({"--info", dir.Dir() + "Town Map/t1003.bmp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "tiles: 18\ncolumns: 10\nrows: 2\nsize: 640x384\n");
}

TEST(TessaviewExport, ListsTheOrderedTilesAndScansForATypedName) {
    test::TempDir dir;
    // In name order the numbers are 13, 3, 11, 4 and 24.
    for (const char* name : {"a113.bmp", "b13.bmp", "c111.bmp", "d14.bmp", "e124.bmp"})
        dir.Write(name);
    const Result run = Export({"--info", "--list", dir.Dir() + "not-there.bmp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "tiles: 5\ncolumns: 10\nrows: 2\nsize: 640x384\n" + dir.Dir() + "b13.bmp\n" +
                           dir.Dir() + "d14.bmp\n" + dir.Dir() + "c111.bmp\n" + dir.Dir() +
                           "a113.bmp\n" + dir.Dir() + "e124.bmp\n");
}

TEST(TessaviewExport, ReportsErrorsOnStandardError) {
    test::TempDir empty, broken;
    const std::string file = broken.Write("notes.txt");
    broken.Write("t11.bmp");
    broken.Write("t12.bmp");
    broken.Write("map2_17.bmp");
    broken.Write("t14.bmp");
    broken.Write("t15.bmp");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--info", empty.Dir() + "t1.bmp"}, "No tile files (*.bmp) in \"" + empty.Dir() + "\"\n"},
        {{"--info", broken.Dir() + "t11.bmp"}, "'_17' is not a valid integer value.\n"},
        {{"--info", empty.Dir() + "missing/t1.bmp"},
         "Cannot open directory \"" + empty.Dir() + "missing/\". No such file or directory.\n"},
        {{"--info", file + "/t1.bmp"},
         "Cannot open directory \"" + file + "/\". Not a directory.\n"},
    };
    for (const auto& c : cases) {
        const Result run = Export(c.args);
        EXPECT_EQ(run.status, 1) << c.args[1];
        EXPECT_EQ(run.out, "") << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
}

TEST(TessaviewExport, ReportsADirectoryItMayNotRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read every directory";
    test::TempDir dir;
    dir.Write("locked/t11.bmp");
    std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::none);
    const Result run = Export({"--info", dir.Dir() + "locked/t11.bmp"});
    std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot open directory \"" + dir.Dir() + "locked/\". Permission denied.\n");
}

TEST(TessaviewExport, AnswersHelpAndVersionAndRefusesBadArguments) {
    const Result version = Export({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tessaview-export 1.2.0.0\n");
    const Result help = Export({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tessaview-export --info"), std::string::npos);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"--info"}, {"--bogus", "x.bmp"}}) {
        const Result run = Export(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace tv
