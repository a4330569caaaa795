// tessaview-export run as a user runs it: arguments in, text and exit status out.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture/bmp_reader.h"
#include "support/backgrounds.h"
#include "support/eventually.h"
#include "support/held_spawn.h"
#include "support/picture_compare.h"
#include "support/png_file.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"
#include "support/tree_snapshot.h"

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

// What --info --list prints for the map of WriteMap in directory (as shown), with tile 13 under
// the name tile13.
std::string MapListing(const std::string& directory, const std::string& tile13 = "t1013.bmp") {
    std::string listing = "tiles: 18\ncolumns: 10\nrows: 2\nsize: 640x384\n";
    for (int row = 0; row < 3; ++row) {
        for (int number = row * 10 + 3; number <= row * 10 + 8; ++number) {
            char name[16];
            std::snprintf(name, sizeof name, "t1%03d.bmp", number);
            listing += directory + (number == 13 ? tile13 : name) + '\n';
        }
    }
    return listing;
}

TEST(TessaviewExport, PrintsTheGridOfADirectory) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const Result run = Export({"--info", dir.Dir() + "Town Map/t1003.bmp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "tiles: 18\ncolumns: 10\nrows: 2\nsize: 640x384\n");
}

// An earlier export saved among the tiles as town_map_209.bmp is tile 9 of the map: the whole
// listing is put in order, so it takes its cell and the height comes from the highest number,
// and the first tile is drawn too.
TEST(TessaviewExport, DrawsEveryTileInItsCellWhereverTheListingPutsIt) {
    test::TempDir dir, out;
    WriteMap(dir.Dir());
    test::WriteTile(dir.Dir() + "town_map_209.bmp", Bitmap(64, 32, 0xABCDEF));
    const Result info = Export({"--info", dir.Dir() + "t1003.bmp"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out, "tiles: 19\ncolumns: 10\nrows: 2\nsize: 640x384\n");
    const Result run = Export({dir.Dir() + "t1003.bmp", out.Dir() + "map.bmp"});
    ASSERT_EQ(run.status, 0) << run.err;
    Bitmap written;
    BmpReader().Load(out.Dir() + "map.bmp", written);
    const struct {
        int x, y;
        uint32_t colour;
    } cells[] = {
        {2 * 64, 0, (0x336699u * 3) & 0xFFFFFFu},        // tile 3, the first entry
        {8 * 64, 0, 0xABCDEF},                           // tile 9, listed last by name
        {7 * 64, 2 * 32, (0x336699u * 28) & 0xFFFFFFu},  // tile 28, the highest
        {0, 0, 0x000000},                                // no tile 1
    };
    for (const auto& c : cells)
        EXPECT_EQ(written.Pixel(c.x + 5, c.y + 5), c.colour) << c.x << ", " << c.y;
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
    // Each error leads with the tile read, and names the file that its message does not.
    const struct {
        std::string tile;
        std::string err;
    } cases[] = {
        {empty.Dir() + "t1.bmp", "No tile files (*.bmp) in \"" + empty.Dir() + "\"\n"},
        {broken.Dir() + "t11.bmp",
         broken.Dir() + "map2_17.bmp: '_17' is not a valid integer value.\n"},
        {empty.Dir() + "missing/t1.bmp",
         "Cannot open directory \"" + empty.Dir() + "missing/\". No such file or directory.\n"},
        {file + "/t1.bmp", "Cannot open directory \"" + file + "/\". Not a directory.\n"},
    };
    for (const auto& c : cases) {
        const Result run = Export({"--info", c.tile});
        EXPECT_EQ(run.status, 1) << c.tile;
        EXPECT_EQ(run.out, "") << c.tile;
        EXPECT_EQ(run.err, c.tile + ": " + c.err) << c.tile;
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
    EXPECT_EQ(run.err, dir.Dir() + "locked/t11.bmp: Cannot open directory \"" + dir.Dir() +
                           "locked/\". Permission denied.\n");
}

TEST(TessaviewExport, AnswersHelpAndVersionAndRefusesBadArguments) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "m/");
    const std::string tile = dir.Dir() + "m/t1003.bmp", picture = dir.Dir() + "m.bmp";
    const Result version = Export({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tessaview-export 1.2.0.0\n");
    // --help wherever it stands, and it tells both ways of running.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"a.bmp", "--help"}, {"--info", "a.bmp", "--help", "--bogus"}}) {
        const Result help = Export(args);
        EXPECT_EQ(help.status, 0) << args.size();
        EXPECT_NE(help.out.find(
                      "Usage: tessaview-export [--quiet] [-j N] [--columns N|auto] TILE OUT.bmp"),
                  std::string::npos);
        EXPECT_NE(help.out.find("tessaview-export --info [--list] [--columns N|auto] TILE"),
                  std::string::npos);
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
        {{"--bogus\033[2J"}, "Unknown option \"--bogus\\033[2J\""},
        // An empty name is refused before any map is written.
        {{"", picture}, "No tile file name given."},
        {{"--info", ""}, "No tile file name given."},
        {{tile, picture, tile, ""}, "No picture file name given for \"" + tile + "\""},
        // A width is a number of cells from 1 on, or auto.
        {{"--columns", "0", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"0\""},
        {{"--info", "--columns", "-3", tile},
         "--columns takes a number of cells from 1 on, or auto, not \"-3\""},
        {{"--columns", "ten", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"ten\""},
        {{"--columns", "12x", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"12x\""},
        {{"--columns", " 12", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \" 12\""},
        {{"--columns", "", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"\""},
        {{"--columns", "AUTO", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"AUTO\""},
        {{"--columns", "4294967297", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"4294967297\""},
        {{tile, picture, "--columns"}, "--columns takes a number of cells or auto."},
        {{"--columns=0", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"0\""},
        {{"--columns=", tile, picture},
         "--columns takes a number of cells from 1 on, or auto, not \"\""},
        // A picture is a BMP or a PNG file or a web page, never another type under its name.
        {{tile, "out.jpg"},
         "Cannot write \"out.jpg\": the picture types are BMP (.bmp, or no extension), PNG (.png) "
         "and a web page (.html or .htm)"},
        {{tile, picture, tile, "page.xHTML"},
         "Cannot write \"page.xHTML\": the picture types are BMP (.bmp, or no extension), PNG "
         "(.png) and a web page (.html or .htm)"},
        {{tile, "v1.2/out.webp"},
         "Cannot write \"v1.2/out.webp\": the picture types are BMP (.bmp, or no extension), PNG "
         "(.png) and a web page (.html or .htm)"},
        {{tile, "scan.Tif"},
         "Cannot write \"scan.Tif\": the picture types are BMP (.bmp, or no extension), PNG (.png) "
         "and a web page (.html or .htm)"},
        {{tile, "out."},
         "Cannot write \"out.\": the picture types are BMP (.bmp, or no extension), PNG (.png) and "
         "a web page (.html or .htm)"},
        // Maps at once: a number from 1 on, in any of the usual spellings.
        {{"-j", "0", tile, picture}, "-j takes a number of maps from 1 on, not \"0\""},
        {{"-jx", tile, picture}, "-j takes a number of maps from 1 on, not \"x\""},
        {{"--jobs=", tile, picture}, "-j takes a number of maps from 1 on, not \"\""},
        {{"--jobs", "-2", tile, picture}, "-j takes a number of maps from 1 on, not \"-2\""},
        {{tile, picture, "-j"}, "-j takes a number of maps."},
        // Two pictures at once on standard output would be one garbled stream.
        {{tile, "-", tile, "-"}, "Only one picture can go to standard output."},
    };
    for (const auto& c : cases) {
        const Result run = Export(c.args);
        // The mistake on one line and where to look on another, not the whole usage.
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_EQ(run.err, "tessaview-export: " + c.error + "\nTry 'tessaview-export --help'\n");
    }
    EXPECT_FALSE(std::filesystem::exists(picture));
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
    // No progress: standard error is no terminal.
    EXPECT_EQ(run.err, kept + ": " + dir.Dir() + "Broken/Town Map/t1013.bmp: Stream read error.\n");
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

// Maps exported at the same time come out byte for byte as one at a time, whatever the spelling
// of -j, and a map that fails among them is reported while the others are written.
TEST(TessaviewExport, ExportsMapsAtTheSameTimeAsOneAfterAnother) {
    test::TempDir dir;
    const std::vector<std::string> towns = {"Tarant", "Ashbury", "Broken", "Dernholm", "Caladon"};
    std::vector<std::string> args;
    for (size_t town = 0; town < towns.size(); ++town) {
        const std::string tiles = dir.Dir() + towns[town] + "/Town Map/";
        // Maps that differ: each town's tiles have colours of their own.
        for (int row = 0; row < 3; ++row)
            for (int col = 3; col <= 8; ++col) {
                const int number = row * 10 + col;
                const std::string path = test::WriteTile(tiles, number, 3);
                test::WriteTile(path, Bitmap(64, 32,
                                             (0x336699u * static_cast<uint32_t>(number) +
                                              0x102030u * static_cast<uint32_t>(town)) &
                                                 0xFFFFFFu));
            }
        args.push_back(tiles + "t1003.bmp");
        args.push_back(towns[town] + ".bmp");
    }
    dir.Write("Broken/Town Map/t1016.bmp", "not a bitmap");
    const std::string brokenError =
        "Broken.bmp: " + dir.Dir() + "Broken/Town Map/t1016.bmp: Stream read error.\n";
    std::map<std::string, std::string> oneByOne;
    for (const std::string jobs : {"-j1", "-j", "--jobs", "--jobs=3", ""}) {
        const std::string out = dir.Dir() + "out" + jobs + "/";
        std::filesystem::create_directories(out);
        dir.Write("out" + jobs + "/Broken.bmp", "the old picture");
        std::vector<std::string> run = {jobs};
        if (jobs == "-j" || jobs == "--jobs") run.push_back("4");
        if (jobs.empty()) run.clear();  // as many as there are processors
        run.insert(run.end(), args.begin(), args.end());
        const Result result = Export(run, "cd " + Quote(out) + " && ");
        EXPECT_EQ(result.status, 1) << jobs;
        EXPECT_EQ(result.err, brokenError) << jobs;
        EXPECT_EQ(test::ReadText(out + "Broken.bmp"), "the old picture") << jobs;
        for (const std::string& town : towns) {
            if (town == "Broken") continue;
            const std::string picture = test::ReadText(out + town + ".bmp");
            EXPECT_EQ(picture.size(), 54u + 640 * 384 * 4) << jobs << town;
            if (jobs == "-j1")
                oneByOne[town] = picture;
            else
                EXPECT_EQ(picture, oneByOne[town]) << jobs << town;
        }
    }
    EXPECT_NE(oneByOne["Tarant"], oneByOne["Ashbury"]);
}

TEST(TessaviewExport, AnExportThatFailsHalfwayKeepsTheOldFile) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    // The file-size limit, in blocks of 512 bytes, stops the write part-way, as a full disk
    // would: the BMP needs 983,094 bytes, the PNG of its flat colours a few thousand.
    const struct {
        const char* name;
        const char* limit;
    } cases[] = {{"map.bmp", "ulimit -f 200 && "}, {"map.png", "ulimit -f 1 && "}};
    for (const auto& c : cases) {
        const std::string target = dir.Write(std::string("out/") + c.name, "the old picture");
        const Result run = Export({dir.Dir() + "Town Map/t1003.bmp", target}, c.limit);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, target + ": Stream write error.\n");
        EXPECT_EQ(test::ReadText(target), "the old picture") << c.name;
        EXPECT_EQ(test::EntryNames(dir.Path() / "out"), std::vector<std::string>{c.name});
        std::filesystem::remove(target);
    }
}

Bitmap LoadBmp(const std::string& path) {
    Bitmap picture;
    BmpReader().Load(path, picture);
    return picture;
}

// A name ending in .png, in any letter case, gets a PNG with the BMP's pixels; "-" sends the same
// bytes to standard output, without progress. The map is a real picture's, large enough for
// several compressed parts.
TEST(TessaviewExport, WritesAPngToAFileOrToStandardOutput) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "map");
    test::WriteRealMap(dir.Dir() + "map/", "licorice-l", 40, 1600);
    const std::string tile = dir.Dir() + "map/t10001.bmp";
    const Result bmp = Export({"--columns", "40", tile, dir.Dir() + "map.bmp"});
    const Result png = Export({"--columns", "40", tile, dir.Dir() + "map.Png"});
    ASSERT_EQ(bmp.status, 0) << bmp.err;
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(test::Difference(test::ReadPngPixels(dir.Dir() + "map.Png"),
                               LoadBmp(dir.Dir() + "map.bmp")),
              "");
    const Result piped = Export({"--columns", "40", tile, "-"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_TRUE(piped.out == test::ReadText(dir.Dir() + "map.Png"));
}

// A picture's bytes would garble a terminal: "-" is refused there, and the next map is written.
// A reader that stops early (head -c) ends the export with status 1 and no message.
TEST(TessaviewExport, StandardOutputMustBeAPipeOrAFile) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "map");
    test::WriteRealMap(dir.Dir() + "map/", "licorice-l", 40, 1600);
    const std::string tile = dir.Dir() + "map/t10001.bmp";
    const std::string command = std::string(TESSAVIEW_EXPORT) + " --quiet --columns 40 " +
                                Quote(tile) + " - " + Quote(tile) + " " +
                                Quote(dir.Dir() + "out.png");
    const std::string log = dir.Dir() + "terminal";
    const int onTerminal =
        std::system(("script -qec " + Quote(command) + " /dev/null >" + log + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(onTerminal), 1);
    EXPECT_EQ(test::ReadText(log),
              "-: Standard output is a terminal: send the picture to a pipe or a file.\r\n");
    EXPECT_EQ(test::ReadText(dir.Dir() + "out.png").substr(0, 4), "\x89PNG");

    const std::string status = dir.Dir() + "status", err = dir.Dir() + "err";
    const std::string pipeline = "(" + std::string(TESSAVIEW_EXPORT) + " --columns 40 " +
                                 Quote(tile) + " - 2>" + err + "; echo $? >" + status +
                                 ") | head -c 100 >/dev/null";
    EXPECT_EQ(std::system(pipeline.c_str()), 0);
    EXPECT_EQ(test::ReadText(status), "1\n");
    EXPECT_EQ(test::ReadText(err), "");
}

// A target the picture must not replace is refused before anything is written, and the program
// goes on to the next map: a named pipe (which must not stop the program either), a loop of
// links.
TEST(TessaviewExport, RefusesTargetsThatArePipesOrLoops) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string tile = dir.Dir() + "Town Map/t1003.bmp";
    mkfifo((dir.Dir() + "pipe.bmp").c_str(), 0644);
    mkfifo((dir.Dir() + "pipe.png").c_str(), 0644);
    std::filesystem::create_symlink("loop2.bmp", dir.Path() / "loop1.bmp");
    std::filesystem::create_symlink("loop1.bmp", dir.Path() / "loop2.bmp");
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {dir.Dir() + "pipe.bmp", "Is a named pipe"},
        {dir.Dir() + "pipe.png", "Is a named pipe"},
        {dir.Dir() + "loop1.bmp", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        const Result run = Export({tile, c.target, tile, dir.Dir() + "out.bmp"});
        EXPECT_EQ(run.status, 1) << c.target;
        EXPECT_EQ(run.err,
                  c.target + ": Cannot create file \"" + c.target + "\". " + c.reason + ".\n");
        EXPECT_EQ(test::ReadText(dir.Dir() + "out.bmp").size(), 54u + 640 * 384 * 4) << c.target;
    }
    EXPECT_EQ(test::EntryNames(dir.Path()),
              (std::vector<std::string>{"Town Map", "loop1.bmp", "loop2.bmp", "out.bmp", "pipe.bmp",
                                        "pipe.png"}));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "pipe.bmp"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "pipe.png"));
}

// Maps written at the same time into one file, or into a file that a map of the call reads as a
// tile, would come out as the threads happen to meet: the call is refused before any map is read
// or written. Files are the same as the system finds them: through "." and "..", through links
// to files and folders, as hard links, and through a link to a file that does not exist yet.
TEST(TessaviewExport, RefusesPicturesThatWouldMeetBeforeWritingAny) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "m/");
    WriteMap(dir.Dir() + "n/");
    WriteMap(dir.Dir() + "linked/");
    dir.Write("a.bmp", "the old picture");
    std::filesystem::create_directory(dir.Path() / "sub");
    std::filesystem::create_hard_link(dir.Path() / "a.bmp", dir.Path() / "hard.bmp");
    std::filesystem::create_symlink("a.bmp", dir.Path() / "soft.bmp");
    std::filesystem::create_symlink("new.bmp", dir.Path() / "dangling.bmp");
    std::filesystem::create_directory_symlink("m", dir.Path() / "into-m");
    std::filesystem::create_symlink("m/t1015.bmp", dir.Path() / "tile-link.bmp");
    std::filesystem::create_hard_link(dir.Path() / "m/t1016.bmp", dir.Path() / "tile-hard.bmp");
    // A tile of its own that leads to a picture yet to be written.
    std::filesystem::create_symlink("../later.bmp", dir.Path() / "linked/t1009.bmp");
    const std::string m = "m/t1003.bmp", n = "n/t1003.bmp";
    const auto same = [](const std::string& a, const std::string& b) {
        return "The picture files \"" + a + "\" and \"" + b + "\" are the same file.";
    };
    const auto tileOf = [&dir](const std::string& out, const std::string& tile,
                               const std::string& map) {
        return "The picture file \"" + out + "\" is the tile \"" + dir.Dir() + tile +
               "\" of the map of \"" + map + "\"";
    };
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{m, "a.bmp", n, "a.bmp"}, "The picture file \"a.bmp\" is given twice."},
        {{"-j", "2", m, "x.png", n, "x.png"}, "The picture file \"x.png\" is given twice."},
        {{m, "a.bmp", n, "./a.bmp"}, same("a.bmp", "./a.bmp")},
        {{m, "a.bmp", n, dir.Dir() + "a.bmp"}, same("a.bmp", dir.Dir() + "a.bmp")},
        {{m, "a.bmp", n, "hard.bmp"}, same("a.bmp", "hard.bmp")},
        {{m, "soft.bmp", n, "a.bmp"}, same("soft.bmp", "a.bmp")},
        {{m, "new.bmp", n, "dangling.bmp"}, same("new.bmp", "dangling.bmp")},
        {{m, "x.bmp", n, "sub/../x.bmp"}, same("x.bmp", "sub/../x.bmp")},
        // ".." after a link to a folder is the parent of where the link leads.
        {{m, "x.bmp", n, "into-m/../x.bmp"}, same("x.bmp", "into-m/../x.bmp")},
        {{m, "x.bmp", n, "m/x.bmp", m, "into-m/x.bmp"}, same("m/x.bmp", "into-m/x.bmp")},
        // A tile of another map, or of its own, by name, through links and as a hard link.
        {{m, "x.bmp", n, "m/t1015.bmp"}, tileOf("m/t1015.bmp", "m/t1015.bmp", m)},
        {{m, "m/t1015.bmp"}, tileOf("m/t1015.bmp", "m/t1015.bmp", m)},
        {{n, "x.bmp", m, "into-m/t1005.bmp"}, tileOf("into-m/t1005.bmp", "m/t1005.bmp", m)},
        {{n, "tile-link.bmp", m, "x.bmp"}, tileOf("tile-link.bmp", "m/t1015.bmp", m)},
        {{n, "tile-hard.bmp", m, "x.bmp"}, tileOf("tile-hard.bmp", "m/t1016.bmp", m)},
        {{m, "later.bmp", "linked/t1003.bmp", "x.bmp"},
         tileOf("later.bmp", "linked/t1009.bmp", "linked/t1003.bmp")},
        // A new BMP file in a folder that another map reads would be its tile, or not, as the
        // threads happen to meet.
        {{m, "x.bmp", n, "m/new.bmp"},
         "The picture file \"m/new.bmp\" would be a tile of the map of \"m/t1003.bmp\""},
        {{n, "into-m/NEW.Bmp", m, "x.bmp"},
         "The picture file \"into-m/NEW.Bmp\" would be a tile of the map of \"m/t1003.bmp\""},
    };
    const test::TreeSnapshot before = test::Snapshot(dir.Path());
    for (const auto& c : cases) {
        const Result run = Export(c.args, "cd " + Quote(dir.Dir()) + " && ");
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        EXPECT_EQ(run.err, "tessaview-export: " + c.error + "\nTry 'tessaview-export --help'\n");
        EXPECT_EQ(test::Snapshot(dir.Path()), before) << c.error;
    }
    // Names that differ in letter case only, on a file system that tells them apart; a PNG file,
    // which is no tile, beside the tiles of another map; a BMP file beside those of its own map
    // only, which has read its folder before the file is there (last: a tile from then on).
    const std::vector<std::string> allowed[] = {
        {m, "x.png", n, "X.png"}, {m, "y.bmp", n, "m/beside.png"}, {m, "m/beside.bmp"}};
    for (const auto& args : allowed) {
        const Result run = Export(args, "cd " + Quote(dir.Dir()) + " && ");
        EXPECT_EQ(run.status, 0) << args.back() << ": " << run.err;
    }
}

// The type follows the name's extension in any letter case, and a name without one is a BMP.
TEST(TessaviewExport, WritesTheTypeTheNameSays) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string tile = dir.Dir() + "Town Map/t1003.bmp";
    const struct {
        std::string out, start;
    } cases[] = {{"map", "BM"},
                 {"map.BMP", "BM"},
                 {"v1.2/map", "BM"},
                 {".hidden", "BM"},
                 {"map.pNg", "\x89PNG"}};
    std::filesystem::create_directory(dir.Path() / "v1.2");
    for (const auto& c : cases) {
        const Result run = Export({tile, dir.Dir() + c.out});
        EXPECT_EQ(run.status, 0) << c.out << run.err;
        EXPECT_EQ(test::ReadText(dir.Dir() + c.out).substr(0, c.start.size()), c.start) << c.out;
    }
}

// Seventy maps written at once on a file system without O_TMPFILE, each with a named temporary
// file beside its picture, held at their first write; then Ctrl+C. The program ends as SIGINT
// ends it, with every picture as it was and nothing beside them.
TEST(TessaviewExport, CtrlCRemovesTheTemporaryFilesOfManyMapsAtOnce) {
    constexpr int kMaps = 70;
    test::TempDir dir, outDir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string hold = dir.Write("hold");
    std::vector<std::string> args = {TESSAVIEW_EXPORT, "--jobs", std::to_string(kMaps)};
    std::vector<std::string> outs;
    for (int map = 0; map < kMaps; ++map) {
        outs.push_back(outDir.Write("old" + std::to_string(100 + map) + ".bmp", "the old picture"));
        args.push_back(dir.Dir() + "Town Map/t1003.bmp");
        args.push_back(outs.back());
    }
    const pid_t program = test::SpawnHeld(
        args, std::string(TESSAVIEW_NO_TMPFILE_PRELOAD) + ":" + TESSAVIEW_HELD_WRITE_PRELOAD, hold);
    ASSERT_NE(program, -1);
    const auto temporaries = [&outDir] {
        int count = 0;
        for (const std::string& name : test::EntryNames(outDir.Path())) count += name[0] == '.';
        return count;
    };
    int status = 0;
    bool ended = false;
    const bool held = test::Eventually([&] {
                          ended = waitpid(program, &status, WNOHANG) == program;
                          return ended || temporaries() == kMaps;
                      }) &&
                      !ended;
    if (!ended) {
        kill(program, held ? SIGINT : SIGKILL);
        ASSERT_EQ(waitpid(program, &status, 0), program);
    }
    ASSERT_TRUE(held) << temporaries() << " temporary files at once; status " << status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    std::vector<std::string> names;
    for (const std::string& out : outs) {
        EXPECT_EQ(test::ReadText(out), "the old picture");
        names.push_back(std::filesystem::path(out).filename());
    }
    EXPECT_EQ(test::EntryNames(outDir.Path()), names);
}

TEST(TessaviewExport, ShowsProgressOnATerminalUnlessQuiet) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    // script(1) runs the command with a terminal for its output.
    const auto onTerminal = [&dir](const std::string& options) {
        const std::string command = std::string(TESSAVIEW_EXPORT) + " " + options + " " +
                                    Quote(dir.Dir() + "Town Map/t1003.bmp") + " " +
                                    Quote(dir.Dir() + "map\033[2J.bmp");
        const std::string log = dir.Dir() + "terminal";
        const int status =
            std::system(("script -qec " + Quote(command) + " /dev/null >" + log + " 2>&1").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return test::ReadText(log);
    };
    const std::string shown = onTerminal("");
    // Entry 1 of 18 is the first drawn: 1 / (18 / 100) is 6. The name's escape sequence, which
    // would clear the screen, is shown escaped.
    const std::string first = dir.Dir() + "map\\033[2J.bmp: 6%";
    EXPECT_EQ(shown.substr(0, shown.find('%') + 1), '\r' + first) << shown;
    EXPECT_NE(shown.find("map\\033[2J.bmp: 100%"), std::string::npos) << shown;
    EXPECT_EQ(onTerminal("--quiet"), "");
}

// Several maps on a terminal: one line counting the maps done and their mean share, with an
// error line above it rather than through it.
TEST(TessaviewExport, ShowsOneProgressLineForSeveralMaps) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    const std::string tile = Quote(dir.Dir() + "Town Map/t1003.bmp");
    const std::string command = std::string(TESSAVIEW_EXPORT) + " -j 2 " + tile + " " +
                                Quote(dir.Dir() + "a.bmp") + " " + tile + " " +
                                Quote(dir.Dir() + "no/such/b.bmp") + " " + tile + " " +
                                Quote(dir.Dir() + "c.bmp");
    const std::string log = dir.Dir() + "terminal";
    const int status =
        std::system(("script -qec " + Quote(command) + " /dev/null >" + log + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string shown = test::ReadText(log);
    const std::string error = dir.Dir() + "no/such/b.bmp: Cannot create file \"" + dir.Dir() +
                              "no/such/b.bmp\". No such file or directory.";
    // The error starts a line of its own and ends one.
    const size_t at = shown.find(error + "\r\n");
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_TRUE(at == 0 || shown[at - 1] == '\r' || shown[at - 1] == '\n') << shown;
    const std::string last = "Maps done: 3 of 3, 100%\r\n";
    ASSERT_GE(shown.size(), last.size());
    EXPECT_EQ(shown.substr(shown.size() - last.size()), last) << shown;
    EXPECT_EQ(shown.find("a.bmp: "), std::string::npos) << shown;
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

// Names as Linux allows them, any byte but "/" and NUL, each as the terminal must be shown it.
struct OddName {
    std::string raw, shown;
};

const OddName kOddNames[] = {
    {"title\033]0;pwned\a", "title\\033]0;pwned\\a"},  // sets the terminal's title
    {"clear\033[H\033[2J", "clear\\033[H\\033[2J"},    // clears the screen
    {"two\nlines", "two\\nlines"},
    {"back\\slash", "back\\\\slash"},
    {"c1 \xc2\x9b\x32J", "c1 \\302\\2332J"},           // CSI as a C1 control in UTF-8
    {"\xc3\xee\xf0\xee\xe4", "\xc3\xee\xf0\xee\xe4"},  // "Город" in cp1251 stays as it is
    {"Город", "Город"},
};

// Every name printed, in the list and in an error, has its control characters escaped, and an
// entry is one line.
TEST(TessaviewExport, PrintsNamesWithTheirControlCharactersEscaped) {
    for (const OddName& name : kOddNames) {
        test::TempDir dir;
        const std::string maps = dir.Dir() + name.raw + "/";
        WriteMap(maps);
        // Tile 13, named after the odd name too, is broken: the export stops there.
        std::filesystem::remove(maps + "t1013.bmp");
        dir.Write(name.raw + "/t1013." + name.raw + ".bmp", "not a bitmap");

        const Result list = Export({"--info", "--list", maps + "t1003.bmp"});
        EXPECT_EQ(list.status, 0) << name.shown << list.err;
        EXPECT_EQ(list.out,
                  MapListing(dir.Dir() + name.shown + "/", "t1013." + name.shown + ".bmp"))
            << name.shown;

        const Result run = Export({maps + "t1003.bmp", dir.Dir() + name.raw + ".bmp"});
        EXPECT_EQ(run.status, 1) << name.shown;
        EXPECT_EQ(run.err, dir.Dir() + name.shown + ".bmp: " + dir.Dir() + name.shown + "/t1013." +
                               name.shown + ".bmp: Stream read error.\n")
            << name.shown;
    }
}

// An error leads with the picture being written, as it was given, and names the file it
// concerns, but never a path that its message quotes already.
TEST(TessaviewExport, ErrorsNameThePictureAndTheFile) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "broken/");
    dir.Write("broken/t1013.bmp", "not a bitmap");
    WriteMap(dir.Dir() + "odd/");
    dir.Write("odd/map2_17.bmp");
    WriteMap(dir.Dir() + "missing/");
    std::filesystem::remove(dir.Path() / "missing/t1013.bmp");
    std::filesystem::create_symlink("nowhere.bmp", dir.Path() / "missing/t1013.bmp");
    std::filesystem::create_directory(dir.Path() / "empty");
    for (const int number : {10, 20, 30, 40}) test::WriteTile(dir.Dir() + "flat/", number, 3);
    const std::string broken = dir.Dir() + "broken/t1003.bmp";

    const struct {
        std::string tile, out, err;
    } cases[] = {
        {broken, "out.bmp", "out.bmp: " + dir.Dir() + "broken/t1013.bmp: Stream read error.\n"},
        {dir.Dir() + "odd/t1003.bmp", "out.bmp",
         "out.bmp: " + dir.Dir() + "odd/map2_17.bmp: '_17' is not a valid integer value.\n"},
        {dir.Dir() + "missing/t1003.bmp", "out.bmp",
         "out.bmp: Cannot open file \"" + dir.Dir() +
             "missing/t1013.bmp\". No such file or directory.\n"},
        {dir.Dir() + "empty/t1.bmp", "out.bmp",
         "out.bmp: No tile files (*.bmp) in \"" + dir.Dir() + "empty/\"\n"},
        {dir.Dir() + "none/t1.bmp", "out.bmp",
         "out.bmp: Cannot open directory \"" + dir.Dir() + "none/\". No such file or directory.\n"},
        {dir.Dir() + "flat/t1010.bmp", "out.bmp", "out.bmp: Division by zero.\n"},
        {broken, "none/out.bmp",
         "none/out.bmp: Cannot create file \"" + dir.Dir() +
             "none/out.bmp\". No such file or directory.\n"},
    };
    for (const auto& c : cases) {
        const Result run = Export({"--quiet", c.tile, c.out}, "cd " + Quote(dir.Dir()) + " && ");
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.bmp"));
}

// A removed current directory is told in plain words, not in the library's.
TEST(TessaviewExport, TellsThatTheCurrentDirectoryIsGone) {
    test::TempDir dir;
    const std::string leave = "mkdir " + Quote(dir.Dir() + "gone") + " && cd " +
                              Quote(dir.Dir() + "gone") + " && rmdir " + Quote(dir.Dir() + "gone") +
                              " && ";
    const Result info = Export({"--info", "t1003.bmp"}, leave);
    EXPECT_EQ(info.status, 1);
    EXPECT_EQ(info.err,
              "t1003.bmp: Cannot find the current directory. No such file or directory.\n");
    const Result run = Export({"t1003.bmp", "map.bmp"}, leave);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "map.bmp: Cannot find the current directory. No such file or directory.\n");
}

// A directory as TILE is read itself, with or without its trailing separator, as if a file in
// it had been picked; its parent, which holds a tile of its own, is not read.
TEST(TessaviewExport, TakesADirectoryAsTile) {
    test::TempDir dir;
    WriteMap(dir.Dir() + "Town Map/");
    test::WriteTile(dir.Dir(), 9, 1);
    std::filesystem::create_directory_symlink("Town Map", dir.Path() / "link");
    const std::string picked = dir.Dir() + "picked.bmp";
    ASSERT_EQ(Export({dir.Dir() + "Town Map/t1003.bmp", picked}).status, 0);

    const struct {
        std::string from, tile, listedIn;  // from: the current directory, under dir
    } cases[] = {
        {"", dir.Dir() + "Town Map", dir.Dir() + "Town Map/"},
        {"", dir.Dir() + "Town Map/", dir.Dir() + "Town Map/"},
        {"", "Town Map", dir.Dir() + "Town Map/"},
        {"", "link", dir.Dir() + "link/"},
        {"Town Map", ".", dir.Dir() + "Town Map/./"},
    };
    for (const auto& c : cases) {
        const std::string before = "cd " + Quote(dir.Dir() + c.from) + " && ";
        const Result info = Export({"--info", "--list", c.tile}, before);
        EXPECT_EQ(info.status, 0) << c.tile << info.err;
        EXPECT_EQ(info.out, MapListing(c.listedIn)) << c.tile;
        const Result run = Export({c.tile, dir.Dir() + "out.bmp"}, before);
        EXPECT_EQ(run.status, 0) << c.tile << run.err;
        EXPECT_EQ(test::ReadText(dir.Dir() + "out.bmp"), test::ReadText(picked)) << c.tile;
    }
}

// Running out of memory is told in plain words, with the old picture kept and nothing left
// beside it.
TEST(TessaviewExport, TellsThatMemoryRanOut) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit leaves";
#endif
    test::TempDir dir;
    // 4,000 cells wide: one pixel row of the picture takes 1,000 KiB, and the picture 350 MB.
    for (const int number : {1, 2, 4001, 4002}) test::WriteTile(dir.Dir() + "wide/", number, 4);
    const std::string tile = dir.Dir() + "wide/t10001.bmp";
    const auto limited = [](int kib) { return "ulimit -v " + std::to_string(kib) + " && "; };
    // The address space that reading the map takes, found by bisection, in KiB; the export
    // needs that and the picture's band more.
    int enough = 1 << 20, tooLittle = 1 << 10;
    ASSERT_EQ(Export({"--info", tile}, limited(enough)).status, 0);
    while (enough - tooLittle > 64) {
        const int middle = tooLittle + (enough - tooLittle) / 2;
        (Export({"--info", tile}, limited(middle)).status == 0 ? enough : tooLittle) = middle;
    }
    const std::string kept = dir.Write("out/wide.bmp", "the old picture");
    // The file-size limit keeps an export that did not run out from writing the whole picture.
    const Result run = Export({tile, kept}, limited(enough + 1024) + "ulimit -f 20000 && ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, kept + ": Not enough memory to finish this.\n");
    EXPECT_EQ(test::ReadText(kept), "the old picture");
    EXPECT_EQ(test::EntryNames(dir.Path() / "out"), std::vector<std::string>{"wide.bmp"});
}

// The map of the issue, cut from a real picture: t10001.bmp to t11200.bmp, complete and 40 cells
// wide, which the numbers make 10 wide. --columns sets the width for --info and the export alike,
// and auto takes the one the pictures suggest.
TEST(TessaviewExport, TakesTheWidthGivenOrTheOneThePicturesSuggest) {
    test::TempDir dir, out;
    test::WriteRealMap(dir.Dir(), "wood-d", 40, 1200);
    const std::string tile = dir.Dir() + "t10001.bmp";
    const struct {
        std::vector<std::string> options;
        std::string info;
    } cases[] = {
        {{}, "tiles: 1200\ncolumns: 10\nrows: 120\nsize: 640x4160\n"},
        {{"--columns", "40"}, "tiles: 1200\ncolumns: 40\nrows: 30\nsize: 2560x1280\n"},
        {{"--columns", "auto"}, "tiles: 1200\ncolumns: 40\nrows: 30\nsize: 2560x1280\n"},
        // The rows follow from the width by the height rule: the last number over the width.
        {{"--columns", "7"}, "tiles: 1200\ncolumns: 7\nrows: 171\nsize: 448x5792\n"},
        {{"--columns", "1"}, "tiles: 1200\ncolumns: 1\nrows: 1200\nsize: 64x38720\n"},
        {{"--columns", "5000"}, "tiles: 1200\ncolumns: 5000\nrows: 0\nsize: 320000x320\n"},
        {{"--columns", "9", "--columns", "0040"},
         "tiles: 1200\ncolumns: 40\nrows: 30\nsize: 2560x1280\n"},
        {{"--columns=40"}, "tiles: 1200\ncolumns: 40\nrows: 30\nsize: 2560x1280\n"},
        {{"--columns=auto"}, "tiles: 1200\ncolumns: 40\nrows: 30\nsize: 2560x1280\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--info"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(tile);
        const Result run = Export(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.info) << args[args.size() - 2];
    }

    const Result given = Export({"--columns", "40", tile, out.Dir() + "given.bmp"});
    const Result suggested = Export({"--columns=auto", tile, out.Dir() + "suggested.bmp"});
    const Result inferred = Export({tile, out.Dir() + "inferred.bmp"});
    for (const Result* run : {&given, &suggested, &inferred}) EXPECT_EQ(run->status, 0) << run->err;
    // At 40 cells the export is the picture the tiles were cut from, and the ten black rows of
    // cells below.
    Bitmap expected(2560, 1280, 0x000000);
    const Bitmap& background = test::Background("wood-d");
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 2560; ++x) expected.Row(y)[x] = background.Pixel(x, y);
    Bitmap written;
    BmpReader().Load(out.Dir() + "given.bmp", written);
    EXPECT_EQ(test::Difference(written, expected), "");
    EXPECT_TRUE(test::ReadText(out.Dir() + "suggested.bmp") ==
                test::ReadText(out.Dir() + "given.bmp"));
    BmpReader().Load(out.Dir() + "inferred.bmp", written);
    EXPECT_EQ(written.Width(), 640);
    EXPECT_EQ(written.Height(), 4160);
}

// A map whose numbers give no width: "Division by zero." as ever, unless a width is given or
// suggested. With no tiles one row apart, the pictures make it one row, as wide as its last tile
// reaches.
TEST(TessaviewExport, AWidthGivenOrSuggestedStandsInForOneTheNumbersCannotGive) {
    test::TempDir dir;
    for (const int number : {1, 2, 3}) test::WriteTile(dir.Dir(), number, 1);
    const std::string tile = dir.Dir() + "t11.bmp";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {{"--info", tile}, 1, "", tile + ": Division by zero.\n"},
        {{"--info", "--columns", "2", tile},
         0,
         "tiles: 3\ncolumns: 2\nrows: 1\nsize: 128x352\n",
         ""},
        {{"--info", "--columns", "auto", tile},
         0,
         "tiles: 3\ncolumns: 3\nrows: 1\nsize: 192x352\n",
         ""},
    };
    for (const auto& c : cases) {
        const Result run = Export(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[1];
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
}

}  // namespace
}  // namespace tv
