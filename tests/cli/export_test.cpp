// tessaview-export run as a user runs it: arguments in, text and exit status out.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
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

// Runs the program with args, after the shell commands in before (a change of directory, say).
Result Export(const std::vector<std::string>& args, const std::string& before = {}) {
    const test::TempDir capture;
    std::string command = before + TESSAVIEW_EXPORT;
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
    // --help wherever it stands, and it tells both ways of running.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"a.bmp", "--help"}, {"--info", "a.bmp", "--help", "--bogus"}}) {
        const Result help = Export(args);
        EXPECT_EQ(help.status, 0) << args.size();
        EXPECT_NE(help.out.find("Usage: tessaview-export [--quiet] TILE OUT.bmp"),
                  std::string::npos);
        EXPECT_NE(help.out.find("tessaview-export --info [--list] TILE"), std::string::npos);
    }
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "No tile file given."},
        {{"--info"}, "--info takes one tile file."},
        {{"--info", "a.bmp", "b.bmp"}, "--info takes one tile file."},
        {{"--bogus", "x.bmp"}, "Unknown option \"--bogus\""},
        {{"a.bmp", "a.bmp", "b.bmp"}, "No picture file given for \"b.bmp\""},
        {{"--list", "a.bmp", "b.bmp"}, "--list goes with --info."},
    };
    for (const auto& c : cases) {
        const Result run = Export(c.args);
        EXPECT_EQ(run.status, 1) << c.error;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "tessaview-export: " + c.error);
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << c.error;
    }
}

TEST(TessaviewExport, ExportsEachMapAndGoesOnAfterOneThatFails) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Tarant/Town Map/");
    WriteMap(dir.Dir() + "Shrouded Hills/Town Map/");
    WriteMap(dir.Dir() + "Broken/Town Map/");
    dir.Write("Broken/Town Map/t1013.bmp", "not a bitmap");
    const std::string kept = dir.Write("out/broken.bmp", "the old picture");
    const Result run =
        Export({dir.Dir() + "Tarant/Town Map/t1003.bmp", dir.Dir() + "out/tarant.bmp",
                dir.Dir() + "Broken/Town Map/t1003.bmp", kept,
                dir.Dir() + "Shrouded Hills/Town Map/t1010.bmp", dir.Dir() + "out/hills.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Stream read error.\n");  // no progress: standard error is no terminal
    EXPECT_EQ(test::ReadText(kept), "the old picture");
    for (const char* name : {"tarant.bmp", "hills.bmp"}) {
        const std::string picture = test::ReadText(dir.Dir() + "out/" + name);
        // 640 x 384 at 32 bits, after the 54 bytes of headers.
        EXPECT_EQ(picture.size(), 54u + 640 * 384 * 4) << name;
        EXPECT_EQ(picture.substr(0, 2), "BM") << name;
    }
    EXPECT_EQ(test::ReadText(dir.Dir() + "out/tarant.bmp"),
              test::ReadText(dir.Dir() + "out/hills.bmp"));

    const Result good =
        Export({"--quiet", dir.Dir() + "Tarant/Town Map/t1003.bmp", dir.Dir() + "out/again.bmp"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.err, "");
}

TEST(TessaviewExport, AnExportThatFailsHalfwayKeepsTheOldFile) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string target = dir.Write("out/map.bmp", "the old picture");
    // The picture needs 983,094 bytes; the file-size limit, in blocks of 512 bytes, stops the
    // write after 102,400 of them, as a full disk would.
    const Result run = Export({dir.Dir() + "Town Map/t1003.bmp", target}, "ulimit -f 200 && ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Stream write error.\n");
    EXPECT_EQ(test::ReadText(target), "the old picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "out"),
                            std::filesystem::directory_iterator()),
              1);
}

// A target the picture must not replace is refused before anything is written, and the program
// goes on to the next map: one of the map's own tiles, a named pipe (which must not stop the
// program either), a loop of links.
TEST(TessaviewExport, RefusesTargetsThatAreTilesPipesOrLoops) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string tile = dir.Dir() + "Town Map/t1003.bmp";
    mkfifo((dir.Dir() + "pipe.bmp").c_str(), 0644);
    std::filesystem::create_symlink("loop2.bmp", dir.Path() / "loop1.bmp");
    std::filesystem::create_symlink("loop1.bmp", dir.Path() / "loop2.bmp");
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {dir.Dir() + "Town Map/t1015.bmp",
         "It is the tile \"" + dir.Dir() + "Town Map/t1015.bmp\" of the map being saved"},
        {dir.Dir() + "pipe.bmp", "Is a named pipe"},
        {dir.Dir() + "loop1.bmp", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        const std::string before = test::ReadText(dir.Dir() + "Town Map/t1015.bmp");
        const Result run = Export({tile, c.target, tile, dir.Dir() + "out.bmp"});
        EXPECT_EQ(run.status, 1) << c.target;
        const std::string message = "Cannot create file \"" + c.target + "\". " + c.reason;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(test::ReadText(dir.Dir() + "Town Map/t1015.bmp"), before);
        EXPECT_EQ(test::ReadText(dir.Dir() + "out.bmp").size(), 54u + 640 * 384 * 4) << c.target;
    }
    EXPECT_EQ(
        test::EntryNames(dir.Path()),
        (std::vector<std::string>{"Town Map", "loop1.bmp", "loop2.bmp", "out.bmp", "pipe.bmp"}));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "pipe.bmp"));
}

TEST(TessaviewExport, ShowsProgressOnATerminalUnlessQuiet) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    // script(1) runs the command with a terminal for its output.
    const auto onTerminal = [&dir](const std::string& options) {
        const std::string command = std::string(TESSAVIEW_EXPORT) + " " + options + " " +
                                    Quote(dir.Dir() + "Town Map/t1003.bmp") + " " +
                                    Quote(dir.Dir() + "map.bmp");
        const std::string log = dir.Dir() + "terminal";
        const int status =
            std::system(("script -qec " + Quote(command) + " /dev/null >" + log + " 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return test::ReadText(log);
    };
    const std::string shown = onTerminal("");
    // Entry 2 of 18 is the first drawn: 2 / (18 / 100) is 11.
    const std::string first = dir.Dir() + "map.bmp: 11%";
    EXPECT_EQ(shown.substr(0, shown.find('%') + 1), '\r' + first) << shown;
    EXPECT_NE(shown.find("map.bmp: 100%"), std::string::npos) << shown;
    EXPECT_EQ(onTerminal("--quiet"), "");
}

// Names are taken as the system takes them: after "--", a name may start with a dash, and ".."
// after a symbolic link leads to the link target's parent, not back to where the link is.
TEST(TessaviewExport, TakesNamesAsTheSystemDoes) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "maps/Town Map/");
    std::filesystem::create_directories(dir.Path() / "elsewhere");
    std::filesystem::create_directory_symlink(dir.Path() / "maps/Town Map",
                                              dir.Path() / "elsewhere/link");
    const Result run =
        Export({"--", dir.Dir() + "elsewhere/link/../Town Map/t1003.bmp", "-map.bmp"},
               "cd " + Quote(dir.Dir()) + " && ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::ReadText(dir.Dir() + "-map.bmp").size(), 54u + 640 * 384 * 4);
    const Result info = Export({"--info", "elsewhere/link/../Town Map/t1003.bmp"},
                               "cd " + Quote(dir.Dir()) + " && ");
    EXPECT_EQ(info.out, "tiles: 18\ncolumns: 10\nrows: 2\nsize: 640x384\n") << info.err;
}

}  // namespace
}  // namespace tv
