/*
 * Exercises the directory functions on real temporary folders. ListBmpEntries is checked for
 * name-only filtering, case-folded order and the errno it reports when a folder cannot be opened.
 * ListDirectory is checked for passing each entry to a filter, telling folders apart through
 * links, and reporting whether a failure came at open or during reading. LookUpEntry is checked
 * for following links to size and date. ReaddirFault makes reading fail after some entries, so a
 * listing that breaks off is shown to be an error, never a shorter list.
 */
#include "platform/directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "support/readdir_fault.h"
#include "support/temp_dir.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;

TEST(ListBmpEntries, ListsEveryBmpEntryOfAnyKindInFoldedNameOrder) {
    test::TempDir dir;
    // Endings in mixed case count as BMP; "x.bmp.txt" and a bare "bmp" must be left out; the
    // hidden name must be kept.
    for (const char* name : {"b2.bmp", "B1.BMP", "a10.Bmp", ".hidden.bmp", "notes.txt", "x.bmp.txt",
                             "bmp", "Z.bmp", "_u.bmp", "b1.bmp"})
        dir.Write(name);
    // A folder, a link and a dangling link all end in ".bmp" and are listed, so only the name
    // decides, not the entry's kind.
    std::filesystem::create_directory(dir.Path() / "sub.bmp");
    std::filesystem::create_symlink("b2.bmp", dir.Path() / "link.bmp");
    std::filesystem::create_symlink("missing", dir.Path() / "dangling.bmp");

    // Folded: "B1.BMP" and "b1.bmp" tie, broken by raw bytes ('B' < 'b'); "_" (0x5F) sorts
    // after the folded letters' upper-case range but before lower-case letters.
    EXPECT_EQ(ListBmpEntries(dir.Dir()).names,
              (Names{".hidden.bmp", "_u.bmp", "a10.Bmp", "B1.BMP", "b1.bmp", "b2.bmp",
                     "dangling.bmp", "link.bmp", "sub.bmp", "Z.bmp"}));
}

TEST(ListBmpEntries, ListsNothingForADirectoryThatIsEmptyOrCannotBeOpenedAndSaysWhy) {
    test::TempDir dir;
    dir.Write("file.bmp");
    std::filesystem::create_directory(dir.Path() / "empty");
    const struct {
        std::string directory;
        int openError;
    } cases[] = {
        {dir.Dir() + "empty/", 0},
        {dir.Dir() + "missing/", ENOENT},
        {dir.Dir() + "file.bmp/", ENOTDIR},
    };
    for (const auto& c : cases) {
        const BmpListing listing = ListBmpEntries(c.directory);
        EXPECT_TRUE(listing.names.empty()) << c.directory;
        EXPECT_EQ(listing.openError, c.openError) << c.directory;
    }
}

TEST(ListBmpEntries, SaysWhenADirectoryMayNotBeRead) {
    // Root ignores permission bits, so EACCES could not occur.
    if (geteuid() == 0) GTEST_SKIP() << "root may read every directory";
    test::TempDir dir;
    dir.Write("locked/t1.bmp");
    std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::none);
    const BmpListing listing = ListBmpEntries(dir.Dir() + "locked/");
    // Permissions are restored straight after the call so the temporary folder can still be
    // removed.
    std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::owner_all);
    EXPECT_TRUE(listing.names.empty());
    EXPECT_EQ(listing.openError, EACCES);
}

TEST(ListBmpEntries, AListingThatBreaksOffIsAnErrorNeverAShorterList) {
    test::TempDir dir;
    for (const char* name : {"t1.bmp", "t2.bmp", "t3.bmp", "t4.bmp", "t5.bmp"}) dir.Write(name);
    // ".", ".." and one tile, in whatever order the system gives them; then an I/O error.
    const test::ReaddirFault fault(dir.Dir(), 3, EIO);
    try {
        const BmpListing listing = ListBmpEntries(dir.Dir());
        ADD_FAILURE() << "listed " << listing.names.size() << " names";
    } catch (const EDirReadError& error) {
        // The message quotes the folder path, then adds the system's text for the errno.
        EXPECT_EQ(error.what(), "Cannot read directory \"" + dir.Dir() + "\". Input/output error");
    }
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

using Kinds = std::vector<std::pair<std::string, bool>>;  // name, whether a directory

// ListDirectory gives entries in whatever order the system reads them, so they are sorted before
// comparing.
Kinds Sorted(const DirectoryListing& listing) {
    Kinds kinds;
    for (const DirectoryEntry& entry : listing.entries)
        kinds.emplace_back(entry.name, entry.isDirectory);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

TEST(ListDirectory, KeepsWhatTheFilterAcceptsKnowingFoldersThroughLinks) {
    test::TempDir dir;
    // ".dot/x" makes a hidden folder and "sub/t2.bmp" a subfolder; t2.bmp is absent from the
    // result because subfolders are not entered.
    for (const char* name : {"t1.bmp", ".hidden.bmp", "notes.txt", "sub/t2.bmp", ".dot/x"})
        dir.Write(name);
    std::filesystem::create_directory_symlink(dir.Path() / "sub", dir.Path() / "to-sub");
    std::filesystem::create_symlink(dir.Path() / "t1.bmp", dir.Path() / "to-t1.bmp");
    std::filesystem::create_symlink(dir.Path() / "missing", dir.Path() / "dangling.bmp");
    std::vector<std::pair<std::string, bool>> offered;
    const DirectoryListing listing =
        ListDirectory(dir.Path().string(), [&](std::string_view name, bool isDirectory) {
            offered.emplace_back(name, isDirectory);
            // Keeps folders and BMP names; notes.txt is offered to the filter but rejected.
            return isDirectory || HasBmpEnding(name);
        });
    EXPECT_EQ(listing.error, 0);
    // A link takes its target's kind: to-sub is a folder, and dangling.bmp, with no target, is
    // not.
    EXPECT_EQ(Sorted(listing), (Kinds{{".dot", true},
                                      {".hidden.bmp", false},
                                      {"dangling.bmp", false},
                                      {"sub", true},
                                      {"t1.bmp", false},
                                      {"to-sub", true},
                                      {"to-t1.bmp", false}}));
    // The eight are t1.bmp, .hidden.bmp, notes.txt, sub, .dot, to-sub, to-t1.bmp and dangling.bmp.
    EXPECT_EQ(offered.size(), 8u);  // every entry but "." and "..", notes.txt included
}

TEST(ListDirectory, ListsNothingAndSaysWhyWhenTheFolderCannotBeOpenedOrRead) {
    test::TempDir dir;
    for (const char* name : {"t1.bmp", "t2.bmp", "t3.bmp", "t4.bmp"}) dir.Write(name);
    const auto all = [](std::string_view, bool) { return true; };
    {
        // Reading fails after the folder has opened: no partial entries, error EIO, openFailed
        // false.
        const test::ReaddirFault fault(dir.Dir(), 3, EIO);
        const DirectoryListing listing = ListDirectory(dir.Dir(), all);
        EXPECT_TRUE(listing.entries.empty());
        EXPECT_EQ(listing.error, EIO);
        EXPECT_FALSE(listing.openFailed);
    }
    // A missing path and a regular file both fail at open; the exact errno is not pinned here.
    for (const std::string& path : {dir.Dir() + "missing", dir.Dir() + "t1.bmp"}) {
        const DirectoryListing listing = ListDirectory(path, all);
        EXPECT_TRUE(listing.entries.empty()) << path;
        EXPECT_NE(listing.error, 0) << path;
        EXPECT_TRUE(listing.openFailed) << path;
    }
}

TEST(LookUpEntry, GivesSizeAndDateFollowingLinks) {
    test::TempDir dir;
    const std::string file = dir.Write("t1.bmp", "12345");
    std::filesystem::create_symlink(file, dir.Path() / "link.bmp");
    std::filesystem::create_symlink("nowhere", dir.Path() / "dangling.bmp");
    // The file's own stat gives the modification time that LookUpEntry must match.
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    const std::optional<EntryDetails> direct = LookUpEntry(file);
    const std::optional<EntryDetails> linked = LookUpEntry(dir.Dir() + "link.bmp");
    const std::optional<EntryDetails> dangling = LookUpEntry(dir.Dir() + "dangling.bmp");
    ASSERT_TRUE(direct && linked && dangling);
    EXPECT_EQ(direct->size, 5);
    // modified holds whole seconds.
    EXPECT_EQ(direct->modified, status.st_mtim.tv_sec);
    EXPECT_EQ(linked->size, 5);
    // With no target to follow, the dangling link's own details are given.
    EXPECT_EQ(dangling->size, 7);  // the link's own: the length of "nowhere"
    // An entry that does not exist gives no details.
    EXPECT_FALSE(LookUpEntry(dir.Dir() + "removed.bmp"));
}

}  // namespace
}  // namespace tv
