#include "file_watch.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_set>

namespace tv {

namespace {

// What can change a watched file's content or which file its name leads to. Every change of its
// link count (a name removed or added, another file renamed over its name) and of its times comes
// as IN_ATTRIB.
constexpr uint32_t kChanges =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;

// File systems whose every change is made by this kernel, which reports it. A network file
// system, one served through FUSE or an overlay's layers can be changed from elsewhere unseen.
bool Local(decltype(statfs::f_type) type) {
    switch (type) {
        case EXT4_SUPER_MAGIC:  // ext2 and ext3 too
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case MSDOS_SUPER_MAGIC:
        case EXFAT_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

int64_t Nanoseconds(const timespec& time) {
    return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::string FolderPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Reads the events waiting into changed (their watch descriptors). True when the queue overflowed
// or could not be read: then any file may have changed unreported.
bool ReadEvents(int inotify, std::unordered_set<int>& changed) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = read(inotify, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno != EAGAIN;
        if (got == 0) return false;
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            if ((event.mask & IN_Q_OVERFLOW) != 0) return true;
            changed.insert(event.wd);
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                        Nanoseconds(status.st_ctim)};
}

FileWatch::FileWatch() {
    Start();
}

FileWatch::~FileWatch() {
    Stop();
}

void FileWatch::Start() {
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    mounts_ = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
}

void FileWatch::Stop() {
    // Closing the inotify descriptor ends all its watches.
    if (inotify_ >= 0) close(inotify_);
    if (mounts_ >= 0) close(mounts_);
    inotify_ = mounts_ = -1;
    tickets_.clear();
    users_.clear();
    folders_.clear();
    // A device number may name another file system after a mount.
    trusted_.clear();
}

std::optional<FileWatch::Ticket> FileWatch::Watch(const std::string& path) {
    // Without news of mounts, a file mounted over a watched one would pass unseen.
    if (inotify_ < 0 || mounts_ < 0) return std::nullopt;
    const std::string folder = FolderPath(path);
    if (!Enter(folder)) return std::nullopt;
    // On the name itself, not through a link: a link can be pointed elsewhere without a word to
    // the file it led to.
    const int watch = inotify_add_watch(inotify_, path.c_str(), kChanges | IN_DONT_FOLLOW);
    if (watch < 0) {
        Leave(folder);
        return std::nullopt;
    }
    ++users_[watch];
    // Looked at once the watch is set: should the name lead to another file meanwhile, the file
    // watched reports losing it.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !Trusted(status.st_dev, path)) {
        Unwatch(watch);
        Leave(folder);
        return std::nullopt;
    }
    tickets_.emplace(next_, Watched{watch, folder});
    return next_++;
}

void FileWatch::Forget(Ticket ticket) {
    const auto found = tickets_.find(ticket);
    if (found == tickets_.end()) return;
    Unwatch(found->second.watch);
    Leave(found->second.folder);
    tickets_.erase(found);
}

FileWatch::News FileWatch::TakeNews() {
    News news;
    if (inotify_ < 0 || mounts_ < 0) return news;  // nothing is watched
    std::unordered_set<int> changed;
    if (ReadEvents(inotify_, changed) || MountsChanged()) {
        news.all = true;
        Stop();
        Start();
        return news;
    }
    // A folder whose path leads elsewhere now, or that we may no longer search (its permissions or
    // those of a folder above it changed, so that its files would no longer open): its files'
    // watches vouch for nothing.
    std::unordered_set<std::string> moved;
    for (const auto& [path, folder] : folders_) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || status.st_dev != folder.device ||
            status.st_ino != folder.inode ||
            faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0)
            moved.insert(path);
    }
    if (changed.empty() && moved.empty()) return news;
    for (const auto& [ticket, watched] : tickets_)
        if (changed.contains(watched.watch) || moved.contains(watched.folder))
            news.changed.push_back(ticket);
    for (const Ticket ticket : news.changed) Forget(ticket);
    return news;
}

bool FileWatch::MountsChanged() const {
    pollfd mounts{mounts_, POLLPRI, 0};
    return poll(&mounts, 1, 0) > 0 && (mounts.revents & (POLLPRI | POLLERR)) != 0;
}

bool FileWatch::Trusted(dev_t device, const std::string& path) {
    const auto known = trusted_.find(device);
    if (known != trusted_.end()) return known->second;
    struct statfs system {};
    const bool local = statfs(path.c_str(), &system) == 0 && Local(system.f_type);
    trusted_.emplace(device, local);
    return local;
}

bool FileWatch::Enter(const std::string& folder) {
    const auto known = folders_.find(folder);
    if (known != folders_.end()) {
        ++known->second.files;
        return true;
    }
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return false;
    folders_.emplace(folder, Folder{status.st_dev, status.st_ino, 1});
    return true;
}

void FileWatch::Leave(const std::string& folder) {
    const auto found = folders_.find(folder);
    if (found != folders_.end() && --found->second.files == 0) folders_.erase(found);
}

void FileWatch::Unwatch(int watch) {
    const auto found = users_.find(watch);
    if (found == users_.end() || --found->second > 0) return;
    inotify_rm_watch(inotify_, watch);
    users_.erase(found);
}

}  // namespace tv
