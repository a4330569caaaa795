#include "platform/directory.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(ListBmpEntries(dir.Dir()),
              (Names{".hidden.bmp", "_u.bmp", "a10.Bmp", "B1.BMP", "b1.bmp", "b2.bmp",
                     "dangling.bmp", "link.bmp", "sub.bmp", "Z.bmp"}));
}

TEST(ListBmpEntries, ListsNothingForAMissingOrEmptyDirectory) {
    test::TempDir dir;
    EXPECT_TRUE(ListBmpEntries(dir.Dir()).empty());
    EXPECT_TRUE(ListBmpEntries(dir.Dir() + "missing/").empty());
}

}  // namespace
}  // namespace tv
