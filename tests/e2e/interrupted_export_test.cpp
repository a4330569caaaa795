// An export interrupted half-way by SIGINT (Ctrl+C), SIGTERM or SIGHUP, in tessaview-export and in
// the window's Save As: the program ends as the signal ends it (exit status 128 + signal), the
// file it was replacing is as it was, and nothing is left beside it. Each runs with the unnamed
// temporary file the file system gives, and with a named one, as on a file system without
// O_TMPFILE (a library loaded into the program refuses it).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "on_desktop.h"
#include "process.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv::e2e {
namespace {

using Names = std::vector<std::string>;

enum class Temporary { kUnnamed, kNamed };

struct Interruption {
    int signal;
    Temporary temporary;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << sigabbrev_np(interruption.signal) << ", "
         << (interruption.temporary == Temporary::kNamed ? "named" : "unnamed")
         << " temporary file";
}

std::string Name(const testing::TestParamInfo<Interruption>& info) {
    std::string name = sigabbrev_np(info.param.signal);
    return name + (info.param.temporary == Temporary::kNamed ? "_Named" : "_Unnamed");
}

// The program on a slow disk, where an export takes seconds, and for a named temporary file one
// that has no O_TMPFILE.
Environment ProgramEnvironment(Temporary temporary) {
    std::string preload = std::string("LD_PRELOAD=") + TESSAVIEW_SLOW_WRITE_PRELOAD;
    if (temporary == Temporary::kNamed) preload += std::string(":") + TESSAVIEW_NO_TMPFILE_PRELOAD;
    // The sanitizer runtime wants to be loaded first; the preloaded libraries come before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {preload,
            std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
}

// A map 8,000 cells wide and 20 rows high, of three tiles: its picture is 512,000 x 960 pixels,
// nearly 2 GB, whose tiles alone take dozens of writes. Tile 5 comes first; the
// width is inferred from it and tile 8005. Returns one tile's path.
std::string WriteWideMap(const std::string& directory) {
    for (const int number : {5, 8005, 160005}) test::WriteTile(directory, number, 6);
    return directory + "t1000005.bmp";
}

// How many files process has open in directory: the temporary files being written.
size_t FilesOpenIn(const Process& process, const std::string& directory) {
    std::error_code error;
    size_t count = 0;
    const std::filesystem::path fds = "/proc/" + std::to_string(process.Id()) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(directory)) ++count;
    }
    return count;
}

// Interrupts program once it writes into outs' directory, all of them at once; expects it ended
// by the signal, with each of outs as it was and nothing else in their directory.
void InterruptAndCheck(Process& program, const test::TempDir& outDir, const Names& outs,
                       int signal) {
    ASSERT_TRUE(Eventually([&] { return FilesOpenIn(program, outDir.Dir()) == outs.size(); }))
        << "the exports did not start";
    program.Signal(signal);
    EXPECT_EQ(program.WaitFor(kPatience), 128 + signal);
    Names names;
    for (const std::string& out : outs) {
        EXPECT_EQ(test::ReadText(out), "the old picture");
        names.push_back(std::filesystem::path(out).filename());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(test::EntryNames(outDir.Path()), names);
}

class InterruptedExport : public testing::TestWithParam<Interruption> {};

TEST_P(InterruptedExport, FromTheCommandLine) {
    const test::TempDir maps, outDir, logs;
    const std::string tile = WriteWideMap(maps.Dir() + "Town Map/");
    // Two maps written at the same time: each temporary file goes.
    const Names outs = {outDir.Write("old.bmp", "the old picture"),
                        outDir.Write("older.bmp", "the old picture")};
    Process program({TESSAVIEW_EXPORT, "-j", "2", tile, outs[0], tile, outs[1]},
                    ProgramEnvironment(GetParam().temporary), logs.Dir() + "log");
    InterruptAndCheck(program, outDir, outs, GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedExport,
                         testing::Values(Interruption{SIGINT, Temporary::kUnnamed},
                                         Interruption{SIGINT, Temporary::kNamed},
                                         Interruption{SIGTERM, Temporary::kUnnamed},
                                         Interruption{SIGTERM, Temporary::kNamed},
                                         Interruption{SIGHUP, Temporary::kNamed}),
                         Name);

class InterruptedSaveAs : public OnDesktop, public testing::WithParamInterface<Interruption> {
  protected:
    InterruptedSaveAs() { programEnv_ = ProgramEnvironment(GetParam().temporary); }
};

TEST_P(InterruptedSaveAs, FromTheWindow) {
    const test::TempDir maps, outDir;
    const std::string tile = WriteWideMap(maps.Dir() + "Town Map/");
    const std::string out = outDir.Write("old.bmp", "the old picture");
    OpenMap(tile);
    desktop_->WaitForActiveWindow(kMainTitle);
    desktop_->Keys({"ctrl+s"});
    EnterFileName(desktop_->WaitForActiveWindow("^Сохранение рисунка$"), out);
    InterruptAndCheck(*program_, outDir, {out}, GetParam().signal);
    program_.reset();  // ended: nothing left to close
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedSaveAs,
                         testing::Values(Interruption{SIGINT, Temporary::kUnnamed},
                                         Interruption{SIGINT, Temporary::kNamed},
                                         Interruption{SIGTERM, Temporary::kNamed}),
                         Name);

}  // namespace
}  // namespace tv::e2e
