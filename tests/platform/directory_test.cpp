#include "platform/directory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/errors.h"
#include "support/readdir_fault.h"
#include "support/temp_dir.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;

TEST(ListBmpEntries, ListsEveryBmpEntryOfAnyKindInFoldedNameOrder) {
    test::TempDir dir;
    for (const char* name : {"b2.bmp", "B1.BMP", "a10.Bmp", ".hidden.bmp", "notes.txt", "x.bmp.txt",
                             "bmp", "Z.bmp", "_u.bmp", "b1.bmp"})
        dir.Write(name);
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
    if (geteuid() == 0) GTEST_SKIP() << "root may read every directory";
    test::TempDir dir;
    dir.Write("locked/t1.bmp");
    std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::none);
    const BmpListing listing = ListBmpEntries(dir.Dir() + "locked/");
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
        EXPECT_EQ(error.what(), "Cannot read directory \"" + dir.Dir() + "\". Input/output error");
    }
}

}  // namespace
}  // namespace tv
