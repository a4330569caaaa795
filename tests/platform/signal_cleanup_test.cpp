// The list of named temporary files that a signal removes: a rename under way is waited for and
// its file left in place, a file created after the removal began is refused, and a signal removes
// every file however many are written at once.
#include "platform/picture/signal_cleanup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture/replacing_file.h"
#include "support/eventually.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tmpfile_fault.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;

// A directory open for the list's system calls, closed with it.
class OpenDirectory {
  public:
    explicit OpenDirectory(const test::TempDir& dir)
        : fd_(open(dir.Dir().c_str(), O_RDONLY | O_DIRECTORY)) {}
    OpenDirectory(const OpenDirectory&) = delete;
    OpenDirectory& operator=(const OpenDirectory&) = delete;
    ~OpenDirectory() { close(fd_); }
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Creates name in directory as a ReplacingFile does: a step of its entry.
CleanupList::Entry& CreateListed(CleanupList& list, int directory, const std::string& name) {
    CleanupList::Entry& entry = list.Take();
    EXPECT_TRUE(CleanupList::SetName(entry, directory, name));
    const CleanupSignalsHeld held;
    EXPECT_TRUE(list.Begin(entry));
    const int fd = openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    list.Finish(entry, fd >= 0);
    close(fd);
    return entry;
}

// RemoveAll, as a handler on another thread, comes to a file while its owner renames it: it
// waits for the rename, and the picture takes its place, while the other files go. The entry
// taken last comes first in the list, so the other file shows that RemoveAll is under way.
TEST(CleanupList, WaitsForARenameAndLeavesItsFile) {
    const test::TempDir dir;
    const OpenDirectory directory(dir);
    CleanupList list;
    CleanupList::Entry& renamed = CreateListed(list, directory.Get(), ".out.bmp.tmp");
    CreateListed(list, directory.Get(), ".other.bmp.tmp");
    ASSERT_EQ(test::EntryNames(dir.Path()), (Names{".other.bmp.tmp", ".out.bmp.tmp"}));
    {
        const CleanupSignalsHeld held;
        ASSERT_TRUE(list.Begin(renamed));
        std::atomic<bool> done{false};
        std::thread handler([&] {
            list.RemoveAll();
            done = true;
        });
        ASSERT_TRUE(test::Eventually(
            [&] { return !std::filesystem::exists(dir.Path() / ".other.bmp.tmp"); }));
        // RemoveAll waits at the entry being renamed, rather than pass it by: its file is still
        // there, and would be removed if the rename failed.
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / ".out.bmp.tmp"));
        EXPECT_FALSE(done);
        EXPECT_EQ(renameat(directory.Get(), ".out.bmp.tmp", directory.Get(), "out.bmp"), 0);
        list.Finish(renamed, false);
        handler.join();
    }
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});
}

// Once RemoveAll has begun, no file is created that it could miss, and a file it removed is not
// renamed: both steps are refused, as the process is ending.
TEST(CleanupList, RefusesStepsOnceTheRemovalHasBegun) {
    const test::TempDir dir;
    const OpenDirectory directory(dir);
    CleanupList list;
    CleanupList::Entry& removed = CreateListed(list, directory.Get(), ".removed.tmp");
    CleanupList::Entry& unnamed = list.Take();
    list.RemoveAll();
    EXPECT_EQ(test::EntryNames(dir.Path()), Names{});
    const CleanupSignalsHeld held;
    EXPECT_FALSE(list.Begin(removed));
    EXPECT_TRUE(CleanupList::SetName(unnamed, directory.Get(), ".late.tmp"));
    EXPECT_FALSE(list.Begin(unnamed));
    EXPECT_FALSE(list.Begin(list.Take()));
}

// An entry given back is taken again rather than a new one made, and a name too long for a file
// is not taken.
TEST(CleanupList, ReusesEntriesGivenBack) {
    CleanupList list;
    CleanupList::Entry& first = list.Take();
    CleanupList::Entry& second = list.Take();
    EXPECT_NE(&first, &second);
    list.GiveBack(first);
    EXPECT_EQ(&list.Take(), &first);
    EXPECT_FALSE(CleanupList::SetName(second, 0, std::string(NAME_MAX + 1, 'n')));
    EXPECT_TRUE(CleanupList::SetName(second, 0, std::string(NAME_MAX, 'n')));
}

// Far more named temporary files than any fixed number of places, as many maps written at once
// on a file system without O_TMPFILE: a signal removes every one of them.
TEST(CleanupListDeathTest, ASignalRemovesEveryTemporaryFileHoweverMany) {
    constexpr int kFiles = 150;
    const test::TempDir dir;
    Names olds;
    for (int i = 0; i < kFiles; ++i)
        olds.push_back(dir.Write("old" + std::to_string(1000 + i) + ".bmp", "the old picture"));
    const auto interrupted = [&] {
        InstallSignalCleanup();
        const test::NoUnnamedTemporaryFiles named;
        std::vector<std::unique_ptr<ReplacingFile>> files;
        for (const std::string& old : olds) {
            files.push_back(std::make_unique<ReplacingFile>(old));
            files.back()->WriteAt("the new picture", 15, 0);
        }
        if (test::EntryNames(dir.Path()).size() != 2 * kFiles) _exit(3);
        raise(SIGTERM);
        _exit(0);
    };
    EXPECT_EXIT(interrupted(), testing::KilledBySignal(SIGTERM), "");
    Names names;
    for (const std::string& old : olds) {
        EXPECT_EQ(test::ReadText(old), "the old picture");
        names.push_back(std::filesystem::path(old).filename());
    }
    EXPECT_EQ(test::EntryNames(dir.Path()), names);
}

}  // namespace
}  // namespace tv
