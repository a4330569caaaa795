#include "replacing_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

constexpr std::array kCleanupSignals = {SIGINT, SIGTERM, SIGHUP};

// The temporary name used where ".<name>.XXXXXX" would be longer than the file system allows.
constexpr std::string_view kShortPrefix = ".tessaview-";

// The named temporary files that the signal handler removes, each by its directory and its name,
// one slot per file being written at once (several maps may be exported at the same time). A
// ReplacingFile claims a free slot, writes the name, then publishes the directory; the handler
// reads the directory and, when it is set, the name. Lock-free atomics are safe in a handler.
struct CleanupSlot {
    std::atomic<bool> claimed{false};
    std::atomic<int> directory{-1};
    char name[NAME_MAX + 1];
};
constexpr int kCleanupSlots = 64;
std::array<CleanupSlot, kCleanupSlots> cleanupSlots;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void RemoveTemporaryAndEnd(int signal) {
    for (CleanupSlot& slot : cleanupSlots) {
        const int directory = slot.directory.load();
        if (directory >= 0) unlinkat(directory, slot.name, 0);
    }
    // The handler was installed with SA_RESETHAND: raised again, the signal ends the process as
    // it would have without us, once the handler returns.
    raise(signal);
}

// Holds SIGINT, SIGTERM and SIGHUP back from this thread while a temporary name is created or
// given up together with the handler's knowledge of it; they arrive when it ends.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kCleanupSignals) sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_{};
};

// Tells the signal handler to remove name in directory: the slot it took, or -1 when every slot
// is taken, and the file then stays its owner's to remove.
int ArmCleanup(int directory, const std::string& name) {
    if (name.size() > NAME_MAX) return -1;
    for (int index = 0; index < kCleanupSlots; ++index) {
        CleanupSlot& slot = cleanupSlots[static_cast<size_t>(index)];
        if (slot.claimed.exchange(true)) continue;
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        slot.directory.store(directory);
        return index;
    }
    return -1;
}

void DisarmCleanup(int index) {
    if (index < 0) return;
    CleanupSlot& slot = cleanupSlots[static_cast<size_t>(index)];
    slot.directory.store(-1);
    slot.claimed.store(false);
}

// The directory part of path ("." for a bare name) and the name after it.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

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

std::string RandomLetters(int count) {
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string letters;
    for (int i = 0; i < count; ++i) letters += kLetters[pick(random)];
    return letters;
}

// Tries attempt (0 or an errno) on fresh temporary names for a file beside target:
// ".<target>.XXXXXX", or a short name where that one is too long. Sets name to the one that
// succeeded; returns 0 then, or the last attempt's errno.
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

// The way linkat reaches an open file without a name.
std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// The process's umask, read without changing it where the system tells it.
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

}  // namespace

int ReplacingFile::Descriptor::Close() {
    return fd_ < 0 ? 0 : close(std::exchange(fd_, -1));
}

ReplacingFile::ReplacingFile(std::string path, std::span<const std::string> readOnlyFiles)
    : path_(std::move(path)) {
    const Target target = FollowLinks(path_);
    if (target.exists) {
        if (!S_ISREG(target.status.st_mode))
            throw EFCreateError(path_, NotRegular(target.status.st_mode));
        RefuseReadOnly(path_, target.status, readOnlyFiles);
    }
    name_ = NameOf(target.path);
    if (name_.empty() || name_ == "." || name_ == "..") throw EFCreateError(path_, EISDIR);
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
    const SignalsHeld held;
    const int error = TryTemporaryNames(name_, tempName_, [this](const char* name) {
        file_.Reset(openat(directory_.Get(), name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        return file_.Get() < 0 ? errno : 0;
    });
    if (error != 0) {
        tempName_.clear();
        throw EFCreateError(path_, error);
    }
    signalCleanup_ = ArmCleanup(directory_.Get(), tempName_);
}

void ReplacingFile::LinkUnnamed() {
    const std::string proc = ProcPath(file_.Get());
    const SignalsHeld held;
    const int error = TryTemporaryNames(name_, tempName_, [&](const char* name) {
        return linkat(AT_FDCWD, proc.c_str(), directory_.Get(), name, AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    });
    if (error != 0) {
        tempName_.clear();
        throw EFCreateError(path_, error);
    }
    signalCleanup_ = ArmCleanup(directory_.Get(), tempName_);
}

void ReplacingFile::RemoveNamed() {
    if (tempName_.empty()) return;
    const SignalsHeld held;
    unlinkat(directory_.Get(), tempName_.c_str(), 0);
    DisarmCleanup(std::exchange(signalCleanup_, -1));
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
    // A file replaced keeps its permissions, rather than those a new file gets.
    mode_t mode = 0666 & ~CurrentUmask();
    struct stat existing {};
    if (fstatat(directory_.Get(), name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(existing.st_mode))
        mode = existing.st_mode & 07777;
    if (fchmod(file_.Get(), mode) != 0) throw EFCreateError(path_, errno);
    if (fsync(file_.Get()) != 0) WriteFailed();
    if (tempName_.empty()) LinkUnnamed();
    if (file_.Close() != 0) WriteFailed();
    {
        const SignalsHeld held;
        if (renameat(directory_.Get(), tempName_.c_str(), directory_.Get(), name_.c_str()) != 0)
            throw EFCreateError(path_, errno);
        DisarmCleanup(std::exchange(signalCleanup_, -1));
        tempName_.clear();
    }
    // The rename survives a crash once the directory is on disk; the picture is in place either
    // way, so a directory that cannot be flushed is left to the system.
    fsync(directory_.Get());
}

void InstallSignalCleanup() {
    for (const int signal : kCleanupSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : kCleanupSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace tv
