#include "replacing_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "written_pieces.h"

namespace tv {

namespace {

// As many links as the kernel follows in one path (MAXSYMLINKS) before it reports a loop.
constexpr int kMaxLinks = 40;

// The temporary name used where ".<name>.XXXXXX" would be longer than the file system allows.
constexpr std::string_view kShortPrefix = ".tessaview-";

// The kernel's protected-symlinks rule for open(): a link in a sticky, world-writable directory
// (such as /tmp) is followed only when we or that directory's owner own it, so that another user
// cannot lead a write elsewhere with a link planted there.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
    if (linkStatus.st_uid == geteuid()) return true;
    struct stat directory {};
    if (stat(DirectoryOf(link).c_str(), &directory) != 0) return true;
    constexpr mode_t kStickyShared = S_ISVTX | S_IWOTH;
    return (directory.st_mode & kStickyShared) != kStickyShared ||
           directory.st_uid == linkStatus.st_uid;
}

// Where the link leads: its text, taken from the link's directory when relative.
std::string LinkTarget(const std::string& link, const std::string& path) {
    std::array<char, PATH_MAX> text{};
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length < 0) throw EFCreateError(path, errno);
    if (static_cast<size_t>(length) == text.size()) throw EFCreateError(path, ENAMETOOLONG);
    const std::string_view next(text.data(), static_cast<size_t>(length));
    if (next.starts_with('/')) return std::string(next);
    return link.substr(0, link.find_last_of('/') + 1) + std::string(next);
}

// The file that a write to path would change, with what lstat says of it.
struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
};

Target FollowLinks(const std::string& path) {
    Target target{path};
    for (int hop = 0;; ++hop) {
        if (lstat(target.path.c_str(), &target.status) != 0) {
            if (errno != ENOENT) throw EFCreateError(path, errno);
            return target;  // a new file (the directory it goes into is looked at later)
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        if (hop == kMaxLinks) throw EFCreateError(path, ELOOP);
        if (!MayFollow(target.path, target.status)) throw EFCreateError(path, EACCES);
        target.path = LinkTarget(target.path, path);
    }
}

// Why a file of this type is not replaced by a picture. Renaming over it would turn a device or a
// pipe into a regular file and report success.
std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return SystemReason(EISDIR);
    if (S_ISCHR(mode)) return "Is a character device";
    if (S_ISBLK(mode)) return "Is a block device";
    if (S_ISFIFO(mode)) return "Is a named pipe";
    if (S_ISSOCK(mode)) return "Is a socket";
    return "Is not a regular file";
}

// Refuses a target that is one of files, whatever path reaches it.
void RefuseReadOnly(const std::string& path, const struct stat& target,
                    std::span<const std::string> files) {
    for (const std::string& file : files) {
        struct stat status {};
        if (stat(file.c_str(), &status) == 0 && status.st_dev == target.st_dev &&
            status.st_ino == target.st_ino)
            throw EFCreateError(path, "It is the tile \"" + file + "\" of the map being saved");
    }
}

// The file a write to path would change now, with every refusal of it.
Target CheckedTarget(const std::string& path, std::span<const std::string> readOnlyFiles) {
    Target target = FollowLinks(path);
    if (target.exists) {
        if (!S_ISREG(target.status.st_mode))
            throw EFCreateError(path, NotRegular(target.status.st_mode));
        RefuseReadOnly(path, target.status, readOnlyFiles);
    }
    const std::string name = NameOf(target.path);
    if (name.empty() || name == "." || name == "..") throw EFCreateError(path, EISDIR);
    return target;
}

// Refuses a target that is no longer name in directory, where the temporary file is: a link made
// or changed since, or a directory on the way replaced. Renaming there would replace what is no
// longer the file path leads to.
void RefuseMoved(const std::string& path, const Target& target, const std::string& name,
                 int directory) {
    struct stat now {};
    struct stat then {};
    if (stat(DirectoryOf(target.path).c_str(), &now) != 0) throw EFCreateError(path, errno);
    if (fstat(directory, &then) != 0) throw EFCreateError(path, errno);
    if (NameOf(target.path) != name || now.st_dev != then.st_dev || now.st_ino != then.st_ino)
        throw EFCreateError(path, "It leads elsewhere than when the picture was started");
}

std::string RandomLetters(int count) {
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (int i = 0; i < count; ++i) letters += kLetters[pick(random)];
    return letters;
}

// The way linkat reaches an open file without a name.
std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

std::string ReplacedTarget(const std::string& path, std::span<const std::string> readOnlyFiles) {
    return CheckedTarget(path, readOnlyFiles).path;
}

int TryTemporaryNames(const std::string& target, std::string& name,
                      const std::function<int(const char*)>& attempt) {
    std::string prefix = "." + target + ".";
    for (int tries = 0; tries < 100; ++tries) {
        name = prefix + RandomLetters(6);
        const int error = attempt(name.c_str());
        if (error == ENAMETOOLONG && prefix != kShortPrefix) {
            prefix = kShortPrefix;
            continue;
        }
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

mode_t CurrentUmask() {
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

int ReplacingFile::Descriptor::Close() {
    return fd_ < 0 ? 0 : close(std::exchange(fd_, -1));
}

ReplacingFile::ReplacingFile(std::string path, std::span<const std::string> readOnlyFiles)
    : path_(std::move(path)), readOnlyFiles_(readOnlyFiles) {
    const Target target = CheckedTarget(path_, readOnlyFiles_);
    name_ = NameOf(target.path);
    const std::string directory = DirectoryOf(target.path);
    directory_.Reset(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A directory we may write into but not list still takes the file; only its flush at Commit
    // is then left to the system.
    if (directory_.Get() < 0 && errno == EACCES)
        directory_.Reset(open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (directory_.Get() < 0) throw EFCreateError(path_, errno);
    if (!CreateUnnamed()) CreateNamed();
}

ReplacingFile::~ReplacingFile() {
    RemoveNamed();
}

bool ReplacingFile::CreateUnnamed() {
    file_.Reset(openat(directory_.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (file_.Get() < 0) return false;
    // Commit links the file through /proc: without it, a named file instead.
    struct stat viaProc {};
    struct stat direct {};
    if (stat(ProcPath(file_.Get()).c_str(), &viaProc) == 0 && fstat(file_.Get(), &direct) == 0 &&
        viaProc.st_dev == direct.st_dev && viaProc.st_ino == direct.st_ino)
        return true;
    file_.Reset(-1);
    return false;
}

void ReplacingFile::CreateNamed() {
    NameTemporary([this](const char* name) {
        file_.Reset(openat(directory_.Get(), name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        return file_.Get() < 0 ? errno : 0;
    });
}

void ReplacingFile::LinkUnnamed() {
    const std::string proc = ProcPath(file_.Get());
    NameTemporary([&](const char* name) {
        return linkat(AT_FDCWD, proc.c_str(), directory_.Get(), name, AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    });
}

void ReplacingFile::NameTemporary(const std::function<int(const char* name)>& create) {
    CleanupList& cleanup = ProcessCleanupList();
    CleanupList::Entry& entry = cleanup.Take();
    const auto attempt = [&](const char* name) {
        if (!CleanupList::SetName(entry, directory_.Get(), name)) return ENAMETOOLONG;
        // Only system calls while the handler may be waiting for this step.
        const CleanupSignalsHeld held;
        if (!cleanup.Begin(entry)) AwaitTheEnd();
        const int error = create(name);
        cleanup.Finish(entry, error == 0);
        return error;
    };
    int error = 0;
    try {
        error = TryTemporaryNames(name_, tempName_, attempt);
    } catch (...) {
        cleanup.GiveBack(entry);
        throw;
    }
    if (error != 0) {
        cleanup.GiveBack(entry);
        tempName_.clear();
        throw EFCreateError(path_, error);
    }
    cleanup_ = &entry;
}

void ReplacingFile::RemoveNamed() {
    if (cleanup_ == nullptr) return;
    CleanupList& cleanup = ProcessCleanupList();
    {
        const CleanupSignalsHeld held;
        if (!cleanup.Begin(*cleanup_)) AwaitTheEnd();
        unlinkat(directory_.Get(), tempName_.c_str(), 0);
        cleanup.Finish(*cleanup_, false);
    }
    cleanup.GiveBack(*std::exchange(cleanup_, nullptr));
    tempName_.clear();
}

void ReplacingFile::WriteFailed() const {
    EWriteError error;
    error.SetFile(path_);
    throw error;
}

void ReplacingFile::WriteAt(std::span<iovec> pieces, uint64_t offset) {
    while (!pieces.empty()) {
        const int count = static_cast<int>(std::min<size_t>(pieces.size(), IOV_MAX));
        const ssize_t written =
            pwritev(file_.Get(), pieces.data(), count, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) WriteFailed();
        offset += static_cast<uint64_t>(written);
        DropWritten(pieces, static_cast<size_t>(written));
        // Nothing written and no error: the file takes no more.
        if (written == 0 && !pieces.empty()) WriteFailed();
    }
}

void ReplacingFile::WriteAt(const void* bytes, size_t count, uint64_t offset) {
    iovec piece{const_cast<void*>(bytes), count};
    WriteAt(std::span(&piece, 1), offset);
}

void ReplacingFile::Resize(uint64_t size) {
    if (ftruncate(file_.Get(), static_cast<off_t>(size)) != 0) WriteFailed();
}

void ReplacingFile::Commit() {
    // The bulk of the flush comes first, so that the target is looked at again as late as can be.
    if (fdatasync(file_.Get()) != 0) WriteFailed();
    const Target target = CheckedTarget(path_, readOnlyFiles_);
    RefuseMoved(path_, target, name_, directory_.Get());
    // A file replaced keeps its permissions, rather than those a new file gets.
    const mode_t mode = target.exists ? target.status.st_mode & 07777 : 0666 & ~CurrentUmask();
    if (fchmod(file_.Get(), mode) != 0) throw EFCreateError(path_, errno);
    if (fsync(file_.Get()) != 0) WriteFailed();
    if (tempName_.empty()) LinkUnnamed();
    if (file_.Close() != 0) WriteFailed();
    CleanupList& cleanup = ProcessCleanupList();
    int error = 0;
    {
        // The handler waits for the rename rather than remove the file under it.
        const CleanupSignalsHeld held;
        if (!cleanup.Begin(*cleanup_)) AwaitTheEnd();
        if (renameat(directory_.Get(), tempName_.c_str(), directory_.Get(), name_.c_str()) != 0)
            error = errno;
        cleanup.Finish(*cleanup_, error != 0);
    }
    if (error != 0) throw EFCreateError(path_, error);
    cleanup.GiveBack(*std::exchange(cleanup_, nullptr));
    tempName_.clear();
    // The rename survives a crash once the directory is on disk; the picture is in place either
    // way, so a directory that cannot be flushed is left to the system.
    fsync(directory_.Get());
}

}  // namespace tv
