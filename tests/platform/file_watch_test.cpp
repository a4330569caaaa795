// Whether a file read earlier is still what it was: every way of changing a tile on disk against
// the watch that must report it, and the identity that stat gives.
#include "platform/file_watch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tile_files.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// A tile in a folder below another: above/map/t.bmp.
struct Place {
    fs::path above;
    fs::path folder;
    std::string tile;
};

Bitmap Picture(uint32_t colour) {
    return Bitmap(64, 32, colour);
}

Place MakePlace(const test::TempDir& dir) {
    const Place place{dir.Path() / "above", dir.Path() / "above" / "map",
                      (dir.Path() / "above" / "map" / "t.bmp").string()};
    fs::create_directories(place.folder);
    test::WriteTile(place.tile, Picture(0x102030));
    return place;
}

// The folder moved aside and another put at its path, with a tile of the same name.
void ReplaceFolder(const fs::path& moved, const Place& place) {
    fs::rename(moved, moved.string() + ".old");
    fs::create_directories(place.folder);
    test::WriteTile(place.tile, Picture(0x102030));
}

// The file systems whose changes this kernel makes and reports: the temporary folder's may be
// another (an overlay in a container), where no watch vouches for a file.
bool WatchedFileSystem(const fs::path& path) {
    struct statfs system {};
    if (statfs(path.c_str(), &system) != 0) return false;
    const unsigned long types[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC,
                                   TMPFS_MAGIC};
    for (const unsigned long type : types)
        if (static_cast<unsigned long>(system.f_type) == type) return true;
    return false;
}

bool Reported(const FileWatch::News& news, FileWatch::Ticket ticket) {
    return news.all ||
           std::find(news.changed.begin(), news.changed.end(), ticket) != news.changed.end();
}

TEST(FileWatch, ReportsEveryChangeToAWatchedFile) {
    const struct {
        const char* what;
        std::function<void(const Place&)> change;
        bool reported;
    } cases[] = {
        {"nothing", [](const Place&) {}, false},
        {"read", [](const Place& p) { test::ReadText(p.tile); }, false},
        {"another file of its folder written",
         [](const Place& p) { test::WriteTile((p.folder / "u.bmp").string(), Picture(1)); }, false},
        {"rewritten in place, its size and times kept",
         [](const Place& p) { test::RewriteTileKeepingTimes(p.tile, Picture(0x405060)); }, true},
        {"truncated", [](const Place& p) { fs::resize_file(p.tile, 100); }, true},
        {"replaced by a file renamed over it, of its size and times",
         [](const Place& p) { test::ReplaceTileKeepingTimes(p.tile, Picture(0x405060)); }, true},
        {"removed", [](const Place& p) { fs::remove(p.tile); }, true},
        {"renamed away", [](const Place& p) { fs::rename(p.tile, p.tile + ".old"); }, true},
        {"written through a second name made after it was watched",
         [](const Place& p) {
             const std::string other = (p.above / "other.bmp").string();
             fs::create_hard_link(p.tile, other);
             test::RewriteTileKeepingTimes(other, Picture(0x405060));
         },
         true},
        {"its permissions changed",
         [](const Place& p) { fs::permissions(p.tile, fs::perms::owner_read); }, true},
        {"its folder moved aside, another put in its place",
         [](const Place& p) { ReplaceFolder(p.folder, p); }, true},
        {"a folder above moved aside, another put in its place",
         [](const Place& p) { ReplaceFolder(p.above, p); }, true},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        if (!WatchedFileSystem(dir.Path())) GTEST_SKIP() << "no watches on this file system";
        const Place place = MakePlace(dir);
        FileWatch watch;
        const std::optional<FileWatch::Ticket> ticket = watch.Watch(place.tile);
        ASSERT_TRUE(ticket) << c.what;
        EXPECT_FALSE(Reported(watch.TakeNews(), *ticket)) << c.what;
        c.change(place);
        EXPECT_EQ(Reported(watch.TakeNews(), *ticket), c.reported) << c.what;
        // Reported once: the ticket is ended.
        EXPECT_FALSE(Reported(watch.TakeNews(), *ticket)) << c.what;
    }
}

TEST(FileWatch, VouchesNeitherForALinkNorForWhatIsMissing) {
    const test::TempDir dir;
    const Place place = MakePlace(dir);
    const fs::path link = place.folder / "link.bmp";
    fs::create_symlink(place.tile, link);
    FileWatch watch;
    EXPECT_FALSE(watch.Watch(link.string()));
    EXPECT_FALSE(watch.Watch((place.folder / "missing.bmp").string()));
    EXPECT_FALSE(watch.Watch(place.folder.string()));  // a folder holds no picture
}

// Where no watch vouches for a file, its identity is compared: rewritten or replaced with the
// same size and times, it is not the file that was read.
TEST(FileIdentity, TellsARewrittenOrReplacedFileFromTheOneRead) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        bool same;
    } cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"read", [](const std::string& path) { test::ReadText(path); }, true},
        {"rewritten in place, its size and times kept",
         [](const std::string& path) { test::RewriteTileKeepingTimes(path, Picture(0x405060)); },
         false},
        {"replaced by a file renamed over it, of its size and times",
         [](const std::string& path) { test::ReplaceTileKeepingTimes(path, Picture(0x405060)); },
         false},
        {"truncated", [](const std::string& path) { fs::resize_file(path, 100); }, false},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const Place place = MakePlace(dir);
        const std::optional<FileIdentity> before = IdentityOf(place.tile);
        ASSERT_TRUE(before);
        c.change(place.tile);
        EXPECT_EQ(IdentityOf(place.tile) == before, c.same) << c.what;
    }
    EXPECT_FALSE(IdentityOf("/nonexistent/t.bmp"));
}

}  // namespace
}  // namespace tv
