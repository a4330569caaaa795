// The PNG export's memory at the widest picture a map may make: tessaview-export run as a child
// process, its peak resident memory as the kernel counts it when the child ends (wait4), against
// the bound the README gives; one column more is refused before anything is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/png_file.h"
#include "support/read_file.h"
#include "support/real_picture.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

extern char** environ;

namespace tv {
namespace {

struct ChildRun {
    int status;
    long peakKiB;  // ru_maxrss
    std::string err;
};

// Runs tessaview-export with args, its standard error into a file of dir.
ChildRun Export(const std::vector<std::string>& args, const std::string& dir) {
    std::vector<std::string> all = {TESSAVIEW_EXPORT};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string err = dir + "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, 0, "posix_spawn failed"};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, test::ReadText(err)};
}

// Three real tiles: t11 (the first, never drawn), t12 and t150000, tile 50,000. At 52,428
// columns the map is one row of cells under 50,000 and the picture 3,355,392 x 320 pixels: the
// widest a BMP file holds at that height, and so the widest the export takes. Each of its pixel
// rows is 10 MB, and its bands are 2 rows of 13 MB.
TEST(PngExportMemory, TheWidestPictureTakesAtMost64MiB) {
    const test::TempDir dir;
    const std::string tiles = dir.Dir() + "Town Map/";
    std::filesystem::create_directories(tiles);
    test::WriteTile(tiles + "t11.bmp", test::RealPiece(0, 0, 64, 32));
    test::WriteTile(tiles + "t12.bmp", test::RealPiece(64, 0, 64, 32));
    test::WriteTile(tiles + "t150000.bmp", test::RealPiece(128, 32, 64, 32));

    const ChildRun run = Export(
        {"--quiet", "--columns", "52428", tiles + "t11.bmp", dir.Dir() + "map.png"}, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    RecordProperty("peak_kib", std::to_string(run.peakKiB));
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer the child's memory is as much the sanitizer's as ours.
    EXPECT_LE(run.peakKiB, 64 * 1024);
#endif
    // The file is whole: every chunk's CRC right, IEND last, the size in IHDR. (Reading all its
    // 3 GB of pixels back would take libpng a minute; narrower maps are read back elsewhere.)
    const std::string png = test::ReadText(dir.Dir() + "map.png");
    EXPECT_NO_THROW(test::PngChunks(png));
    EXPECT_EQ(png.substr(16, 8), std::string("\0\x33\x33\0\0\0\x01\x40", 8));

    const ChildRun wider = Export(
        {"--quiet", "--columns", "52429", tiles + "t11.bmp", dir.Dir() + "wider.png"}, dir.Dir());
    EXPECT_EQ(wider.status, 1);
    EXPECT_EQ(wider.err, dir.Dir() +
                             "wider.png: A picture of 3355456 x 320 pixels is too large for a PNG "
                             "file (at most 1073741810 pixels)\n");
    EXPECT_EQ(test::EntryNames(dir.Path()),
              (std::vector<std::string>{"Town Map", "err", "map.png"}));
}

}  // namespace
}  // namespace tv
