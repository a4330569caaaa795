// Replacing a file: which targets are refused and which are written, whether the temporary file is
// unnamed or named; that the temporary file stays private; and what SIGINT, SIGTERM and SIGHUP
// leave behind.
#include "platform/picture/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture/bmp_writer.h"
#include "platform/picture/png_writer.h"
#include "support/read_file.h"
#include "support/temp_dir.h"
#include "support/tmpfile_fault.h"
#include "support/tree_snapshot.h"

namespace tv {
namespace {

using Names = std::vector<std::string>;

// The temporary file as the system gives it (unnamed where the file system has O_TMPFILE), or
// named, as on a file system without it.
enum class Temporary { kUnnamed, kNamed };

const char* Describe(Temporary temporary) {
    return temporary == Temporary::kUnnamed ? "unnamed temporary file" : "named temporary file";
}

// Runs with a named temporary file forced while it lives, when asked.
class TemporaryKind {
  public:
    explicit TemporaryKind(Temporary temporary) {
        if (temporary == Temporary::kNamed) fault_.emplace();
    }

  private:
    std::optional<test::NoUnnamedTemporaryFiles> fault_;
};

// Sets the umask while it lives.
class Umask {
  public:
    explicit Umask(mode_t mask) : previous_(umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { umask(previous_); }

  private:
    mode_t previous_;
};

void Link(const std::string& target, const std::string& at) {
    ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
}

// A chain of links "<prefix>1" .. "<prefix><count>" in dir, each leading to the one before it and
// the first to first.
void LinkChain(const std::string& dir, const std::string& prefix, int count,
               const std::string& first) {
    for (int i = 1; i <= count; ++i)
        Link(i == 1 ? first : prefix + std::to_string(i - 1), dir + prefix + std::to_string(i));
}

void MakeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);  // the socket's file stays
}

// A directory shared as /tmp is (sticky when asked), owned by owner, holding a link "out.bmp"
// owned by linkOwner that leads to "../real.bmp".
void SharedDirectoryLink(const std::string& dir, mode_t mode, uid_t owner, uid_t linkOwner) {
    const std::string shared = dir + "shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), mode), 0);
    ASSERT_EQ(chown(shared.c_str(), owner, owner), 0);
    Link("../real.bmp", shared + "/out.bmp");
    ASSERT_EQ(lchown((shared + "/out.bmp").c_str(), linkOwner, linkOwner), 0);
}

std::string Replaced(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

struct TargetCase {
    const char* what;
    std::function<void(const std::string& dir)> make;  // the case's entries in dir
    std::string target;                                // relative to dir
    std::string refusal;    // the reason after "Cannot create file \"...\". "; empty when written
    std::string written{};  // the file that takes the picture, relative to dir
    mode_t mode = 0;        // and its mode then
    bool asRoot = false;    // the case needs files owned by other users
};

// A target against each format's writer: refused with this message, or written; nothing else
// changes either way, and nothing is left beside it. In every case directory "map/" holds the
// tiles t11.bmp and t12.bmp, which the writer is told are only read. The umask is 027: a new file
// gets 0640.
TEST(ReplacingFile, RefusesOrWritesEachKindOfTarget) {
    const std::string longName = std::string(251, 'n') + ".bmp";  // as long as a name may be
    const auto oldFile = [](const std::string& path, mode_t mode) {
        std::ofstream(path) << "the old picture";
        chmod(path.c_str(), mode);
    };
    const std::vector<TargetCase> cases = {
        {"a new file", {}, "out.bmp", "", "out.bmp", 0640},
        {"an existing 0600 file keeps its mode",
         [&](const std::string& d) { oldFile(d + "out.bmp", 0600); }, "out.bmp", "", "out.bmp",
         0600},
        {"a new name of 255 bytes", {}, longName, "", longName, 0640},
        {"an existing name of 255 bytes",
         [&](const std::string& d) { oldFile(d + longName, 0604); }, longName, "", longName, 0604},
        {"a link to a link: the file they lead to",
         [&](const std::string& d) {
             oldFile(d + "real.bmp", 0604);
             LinkChain(d, "link", 2, "real.bmp");
         },
         "link2", "", "real.bmp", 0604},
        {"40 links in a row, as many as the kernel follows",
         [&](const std::string& d) { LinkChain(d, "link", 40, "real.bmp"); }, "link40", "",
         "real.bmp", 0640},
        {"41 links in a row", [&](const std::string& d) { LinkChain(d, "link", 41, "real.bmp"); },
         "link41", "Too many levels of symbolic links"},
        {"two links in a loop",
         [&](const std::string& d) {
             Link("b.bmp", d + "a.bmp");
             Link("a.bmp", d + "b.bmp");
         },
         "a.bmp", "Too many levels of symbolic links"},
        {"three links in a loop, one of them absolute",
         [&](const std::string& d) {
             Link("b.bmp", d + "a.bmp");
             Link(d + "c.bmp", d + "b.bmp");
             Link("a.bmp", d + "c.bmp");
         },
         "b.bmp", "Too many levels of symbolic links"},
        {"a character device (the numbers of /dev/null)",
         [](const std::string& d) { mknod((d + "null").c_str(), S_IFCHR | 0666, makedev(1, 3)); },
         "null", "Is a character device"},
        {"a link to a character device",
         [](const std::string& d) {
             mknod((d + "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
             Link("null", d + "out.bmp");
         },
         "out.bmp", "Is a character device"},
        {"a block device",
         [](const std::string& d) { mknod((d + "disk").c_str(), S_IFBLK | 0600, makedev(7, 200)); },
         "disk", "Is a block device"},
        {"a named pipe", [](const std::string& d) { mkfifo((d + "x.bmp").c_str(), 0644); }, "x.bmp",
         "Is a named pipe"},
        {"a socket", [](const std::string& d) { MakeSocket(d + "x.bmp"); }, "x.bmp", "Is a socket"},
        {"a directory", [](const std::string& d) { mkdir((d + "x.bmp").c_str(), 0755); }, "x.bmp",
         "Is a directory"},
        {"a tile of the map",
         {},
         "map/t11.bmp",
         "It is the tile \"{dir}map/t11.bmp\" of the map being saved"},
        {"a link to a tile of the map",
         [](const std::string& d) { Link("map/t12.bmp", d + "out.bmp"); }, "out.bmp",
         "It is the tile \"{dir}map/t12.bmp\" of the map being saved"},
        {"a hard link to a tile of the map",
         [](const std::string& d) {
             std::filesystem::create_hard_link(d + "map/t12.bmp", d + "out.bmp");
         },
         "out.bmp", "It is the tile \"{dir}map/t12.bmp\" of the map being saved"},
        {"a copy of a tile: another file",
         [](const std::string& d) { std::filesystem::copy_file(d + "map/t12.bmp", d + "out.bmp"); },
         "out.bmp", "", "out.bmp", 0640},
        // The kernel's protected-symlinks rule: in a sticky, world-writable directory, a link is
        // followed only when we (root here) or the directory's owner own it.
        {"a stranger's link in a sticky shared directory",
         [](const std::string& d) { SharedDirectoryLink(d, 01777, 1000, 1001); }, "shared/out.bmp",
         "Permission denied", "", 0, true},
        {"the shared directory owner's link",
         [](const std::string& d) { SharedDirectoryLink(d, 01777, 1000, 1000); }, "shared/out.bmp",
         "", "real.bmp", 0640, true},
        {"our own link in another's sticky shared directory",
         [](const std::string& d) { SharedDirectoryLink(d, 01777, 1000, 0); }, "shared/out.bmp", "",
         "real.bmp", 0640, true},
        {"a stranger's link in a shared directory that is not sticky",
         [](const std::string& d) { SharedDirectoryLink(d, 0777, 1000, 1001); }, "shared/out.bmp",
         "", "real.bmp", 0640, true},
        {"a stranger's link in a sticky directory that only its group may write",
         [](const std::string& d) { SharedDirectoryLink(d, 01775, 1000, 1001); }, "shared/out.bmp",
         "", "real.bmp", 0640, true},
    };
    const Umask mask(027);
    const Bitmap picture(3, 2, 0x123456);
    using MakeWriter = std::function<std::unique_ptr<PictureWriter>(const std::string& target,
                                                                    const Names& tiles)>;
    const struct {
        const char* name;
        MakeWriter make;
    } formats[] = {
        {"BMP",
         [&picture](const std::string& target, const Names& tiles) {
             return std::make_unique<BmpWriter>(target, picture.Width(), picture.Height(), tiles);
         }},
        {"PNG",
         [&picture](const std::string& target, const Names& tiles) {
             return std::make_unique<PngWriter>(target, picture.Width(), picture.Height(), tiles);
         }},
    };
    for (const auto& format : formats) {
        const test::TempDir reference;
        {
            const auto writer = format.make(reference.Dir() + "picture", {});
            writer->WriteRows(0, picture);
            writer->Commit();
        }
        const std::string pictureBytes = test::ReadText(reference.Dir() + "picture");
        for (const Temporary temporary : {Temporary::kUnnamed, Temporary::kNamed}) {
            for (const TargetCase& c : cases) {
                SCOPED_TRACE(std::string(c.what) + ", " + Describe(temporary) + ", " + format.name);
                if (c.asRoot && geteuid() != 0) {
                    std::printf("Not run without root: %s\n", c.what);
                    continue;
                }
                const test::TempDir dir;
                const std::vector<std::string> tiles = {dir.Write("map/t11.bmp", "tile 1"),
                                                        dir.Write("map/t12.bmp", "tile 2")};
                if (c.make) c.make(dir.Dir());
                const test::TreeSnapshot before = test::Snapshot(dir.Path());
                const std::string target = dir.Dir() + c.target;
                const TemporaryKind kind(temporary);
                try {
                    const auto writer = format.make(target, tiles);
                    writer->WriteRows(0, picture);
                    writer->Commit();
                    EXPECT_EQ(c.refusal, "") << "written";
                } catch (const EFCreateError& error) {
                    EXPECT_EQ(error.what(), "Cannot create file \"" + target + "\". " +
                                                Replaced(c.refusal, dir.Dir()));
                    EXPECT_EQ(error.File(), target);
                }
                test::TreeSnapshot expected = before;
                if (c.refusal.empty()) {
                    char mode[32];
                    std::snprintf(mode, sizeof mode, " %04o uid %u ", c.mode, geteuid());
                    expected[c.written] = "file" + (mode + pictureBytes);
                }
                EXPECT_EQ(test::Snapshot(dir.Path()), expected);
            }
        }
    }
}

// The target as it is when the picture is complete: one changed since the writer began is looked
// at again, and refused for what it has become, or replaced as it now is. The changes are made
// between the writer's creation and its Commit; the tiles are map/t11.bmp and map/t12.bmp.
TEST(ReplacingFile, LooksAtTheTargetAgainBeforeItIsReplaced) {
    const auto oldFile = [](const std::string& path, mode_t mode) {
        std::ofstream(path) << "the old picture";
        chmod(path.c_str(), mode);
    };
    struct ChangeCase {
        const char* what;
        std::function<void(const std::string&dir)> before, meanwhile;
        std::string target;
        std::string refusal;    // empty when written
        std::string written{};  // the file that takes the picture, relative to dir
        mode_t mode = 0;
    };
    const std::vector<ChangeCase> cases = {
        {"made a directory",
         {},
         [](const std::string& d) { mkdir((d + "out.bmp").c_str(), 0755); },
         "out.bmp",
         "Is a directory"},
        {"made a named pipe",
         {},
         [](const std::string& d) { mkfifo((d + "out.bmp").c_str(), 0644); },
         "out.bmp",
         "Is a named pipe"},
        {"replaced by a character device",
         [&](const std::string& d) { oldFile(d + "out.bmp", 0644); },
         [](const std::string& d) {
             std::filesystem::remove(d + "out.bmp");
             mknod((d + "out.bmp").c_str(), S_IFCHR | 0666, makedev(1, 3));
         },
         "out.bmp", "Is a character device"},
        {"made a hard link to a tile",
         {},
         [](const std::string& d) {
             std::filesystem::create_hard_link(d + "map/t12.bmp", d + "out.bmp");
         },
         "out.bmp",
         "It is the tile \"{dir}map/t12.bmp\" of the map being saved"},
        {"made a link to a tile",
         {},
         [](const std::string& d) { Link("map/t11.bmp", d + "out.bmp"); },
         "out.bmp",
         "It is the tile \"{dir}map/t11.bmp\" of the map being saved"},
        {"made a loop of links",
         {},
         [](const std::string& d) {
             Link("other.bmp", d + "out.bmp");
             Link("out.bmp", d + "other.bmp");
         },
         "out.bmp",
         "Too many levels of symbolic links"},
        {"made a link to another file",
         {},
         [&](const std::string& d) {
             oldFile(d + "other.bmp", 0644);
             Link("other.bmp", d + "out.bmp");
         },
         "out.bmp",
         "It leads elsewhere than when the picture was started"},
        {"a link led elsewhere",
         [&](const std::string& d) {
             oldFile(d + "a.bmp", 0644);
             oldFile(d + "b.bmp", 0644);
             Link("a.bmp", d + "out.bmp");
         },
         [](const std::string& d) {
             std::filesystem::remove(d + "out.bmp");
             Link("b.bmp", d + "out.bmp");
         },
         "out.bmp", "It leads elsewhere than when the picture was started"},
        {"its directory replaced by another",
         [](const std::string& d) { mkdir((d + "sub").c_str(), 0755); },
         [](const std::string& d) {
             std::filesystem::rename(d + "sub", d + "sub.old");
             mkdir((d + "sub").c_str(), 0755);
         },
         "sub/out.bmp", "It leads elsewhere than when the picture was started"},
        {"a file made meanwhile is replaced, keeping its mode",
         {},
         [&](const std::string& d) { oldFile(d + "out.bmp", 0600); },
         "out.bmp",
         "",
         "out.bmp",
         0600},
        {"a file removed meanwhile is made new",
         [&](const std::string& d) { oldFile(d + "out.bmp", 0600); },
         [](const std::string& d) { std::filesystem::remove(d + "out.bmp"); }, "out.bmp", "",
         "out.bmp", 0640},
    };
    const Umask mask(027);
    for (const Temporary temporary : {Temporary::kUnnamed, Temporary::kNamed}) {
        for (const ChangeCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + Describe(temporary));
            const test::TempDir dir;
            const std::vector<std::string> tiles = {dir.Write("map/t11.bmp", "tile 1"),
                                                    dir.Write("map/t12.bmp", "tile 2")};
            if (c.before) c.before(dir.Dir());
            const std::string target = dir.Dir() + c.target;
            test::TreeSnapshot expected;
            {
                const TemporaryKind kind(temporary);
                ReplacingFile file(target, tiles);
                file.WriteAt("the new picture", 15, 0);
                c.meanwhile(dir.Dir());
                // The tree as changed, without the temporary file of a writer that has a name
                // (the only hidden entry).
                expected = test::Snapshot(dir.Path());
                std::erase_if(expected, [](const auto& entry) {
                    return std::filesystem::path(entry.first).filename().string().starts_with('.');
                });
                try {
                    file.Commit();
                    EXPECT_EQ(c.refusal, "") << "written";
                } catch (const EFCreateError& error) {
                    EXPECT_EQ(error.what(), "Cannot create file \"" + target + "\". " +
                                                Replaced(c.refusal, dir.Dir()));
                    EXPECT_EQ(error.File(), target);
                }
            }
            if (c.refusal.empty()) {
                char mode[32];
                std::snprintf(mode, sizeof mode, " %04o uid %u ", c.mode, geteuid());
                expected[c.written] = std::string("file") + mode + "the new picture";
            }
            // Refused, the target stays as it was made, with nothing beside it.
            EXPECT_EQ(test::Snapshot(dir.Path()), expected);
        }
    }
}

// Where the kernel itself applies the rule (fs.protected_symlinks = 1), it refuses open() through
// a link exactly where the writer refuses it.
TEST(ReplacingFile, FollowsLinksInSharedDirectoriesAsTheKernelDoes) {
    if (geteuid() != 0) GTEST_SKIP() << "the links need owners other than us";
    if (test::ReadText("/proc/sys/fs/protected_symlinks") != "1\n")
        GTEST_SKIP() << "the kernel does not protect links here (fs.protected_symlinks)";
    const struct {
        mode_t mode;
        uid_t owner, linkOwner;
    } cases[] = {{01777, 1000, 1001}, {01777, 1000, 1000}, {01777, 1000, 0},
                 {0777, 1000, 1001},  {01775, 1000, 1001}, {01777, 0, 1001}};
    for (const auto& c : cases) {
        const test::TempDir dir;
        dir.Write("real.bmp", "old");
        SharedDirectoryLink(dir.Dir(), c.mode, c.owner, c.linkOwner);
        const std::string link = dir.Dir() + "shared/out.bmp";
        const int fd = open(link.c_str(), O_RDONLY);
        const bool kernelRefuses = fd < 0 && errno == EACCES;
        if (fd >= 0) close(fd);
        bool refused = false;
        try {
            ReplacingFile file(link);
        } catch (const EFCreateError&) {
            refused = true;
        }
        EXPECT_EQ(refused, kernelRefuses)
            << std::oct << c.mode << std::dec << " " << c.owner << " " << c.linkOwner;
    }
}

// The temporary file of an open ReplacingFile: the one whose descriptor leads into dir, its name
// there or, for an unnamed one, the descriptor's path.
std::string OpenTemporary(const test::TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(dir.Dir()) && target.ends_with(" (deleted)"))
            return entry.path().string();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        return entry.path().string();
    return "";
}

// Picture data never lies open to group and others: the temporary file is 0600 until Commit gives
// it the final mode. An unnamed one is not in the directory at all.
TEST(ReplacingFile, TheTemporaryFileIsPrivateUntilCommit) {
    const Umask mask(022);
    for (const Temporary temporary : {Temporary::kUnnamed, Temporary::kNamed}) {
        SCOPED_TRACE(Describe(temporary));
        const test::TempDir dir;
        const TemporaryKind kind(temporary);
        ReplacingFile file(dir.Dir() + "out.bmp");
        file.WriteAt("picture", 7, 0);
        const Names entries = test::EntryNames(dir.Path());
        if (temporary == Temporary::kUnnamed) {
            EXPECT_EQ(entries, Names{});
        } else {
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_TRUE(entries[0].starts_with(".out.bmp.")) << entries[0];
        }
        const std::string open = OpenTemporary(dir);
        struct stat status {};
        ASSERT_EQ(stat(open.c_str(), &status), 0) << open;
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        file.Commit();
        EXPECT_EQ(test::EntryNames(dir.Path()), Names{"out.bmp"});
        ASSERT_EQ(stat((dir.Dir() + "out.bmp").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0644u);
        EXPECT_EQ(test::ReadText(dir.Dir() + "out.bmp"), "picture");
    }
}

// Pieces of any number and size land one after another, beyond what one pwritev call takes.
TEST(ReplacingFile, WritesManyPiecesInOrder) {
    const test::TempDir dir;
    std::vector<std::string> texts;
    std::vector<iovec> pieces;
    std::string expected;
    texts.reserve(2500);
    pieces.reserve(2500);
    for (int i = 0; i < 2500; ++i) {
        // Pieces of 0 to 6 bytes, each of one letter.
        std::string& text = texts.emplace_back(static_cast<size_t>(i % 7), "abcdefghij"[i % 10]);
        pieces.push_back({text.data(), text.size()});
        expected += text;
    }
    ReplacingFile file(dir.Dir() + "out.bin");
    file.WriteAt("head", 4, 0);
    file.WriteAt(pieces, 4);
    file.Commit();
    EXPECT_EQ(test::ReadText(dir.Dir() + "out.bin"), "head" + expected);
}

// Interrupted while the temporary file is written, the process removes a named one and ends as
// the signal ends it; an unnamed one is gone with the process even when it is killed. A signal
// the process was started to ignore stays ignored.
TEST(ReplacingFileDeathTest, ASignalLeavesTheOldFileAndNothingBesideIt) {
    const struct {
        int signal;
        Temporary temporary;
        bool ignoredAtStart;
    } cases[] = {
        {SIGINT, Temporary::kNamed, false},    {SIGTERM, Temporary::kNamed, false},
        {SIGHUP, Temporary::kNamed, false},    {SIGINT, Temporary::kUnnamed, false},
        {SIGKILL, Temporary::kUnnamed, false}, {SIGHUP, Temporary::kNamed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + ", " + Describe(c.temporary) +
                     (c.ignoredAtStart ? ", ignored at start" : ""));
        const test::TempDir dir;
        const std::string old = dir.Write("old.bmp", "the old picture");
        const auto interrupted = [&] {
            if (c.ignoredAtStart) std::signal(c.signal, SIG_IGN);
            InstallSignalCleanup();
            {
                const TemporaryKind kind(c.temporary);
                ReplacingFile file(old);
                file.WriteAt("the new picture", 15, 0);
                const size_t visible = c.temporary == Temporary::kNamed ? 2 : 1;
                if (test::EntryNames(dir.Path()).size() != visible) _exit(3);
                raise(c.signal);
            }
            _exit(0);
        };
        if (c.ignoredAtStart)
            EXPECT_EXIT(interrupted(), testing::ExitedWithCode(0), "");
        else
            EXPECT_EXIT(interrupted(), testing::KilledBySignal(c.signal), "");
        EXPECT_EQ(test::EntryNames(dir.Path()), Names{"old.bmp"});
        EXPECT_EQ(test::ReadText(old), "the old picture");
    }
}

}  // namespace
}  // namespace tv
