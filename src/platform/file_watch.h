// Whether files read earlier are still what they were. The kernel's watch on each file (inotify)
// says so without a system call per file and per look: it reports every change made to the file
// on this machine, whatever name it is reached by. Where a watch cannot vouch for a file (a
// symbolic link, a network or FUSE file system that others change behind the kernel's back, no
// watches left), the file's identity as stat gives it is compared at every look instead.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tv {

// Which file a path leads to (device and inode), its size and when its content and its inode last
// changed, to the nanosecond: a file rewritten in place changes its times, one renamed over it the
// inode.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path, through symbolic links; nullopt when it cannot be looked up.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Watches on files, each vouching for its file from the moment it was set. What ends a watch: the
// file written or truncated, renamed, removed, replaced by another renamed over its name, given or
// losing another name, its times or permissions changed, or closed by a writer; its folder's path
// leading to another folder (the folder or one above it moved, replaced or mounted over), or the
// folder no longer searchable; any mount or unmount. Stores into a file through a shared memory
// mapping are the one change the kernel does not report: they are seen when the writer closes the
// file, not those it makes after.
class FileWatch {
  public:
    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    using Ticket = uint64_t;

    // Starts to watch the file at path, to be called before it is read: whatever happens to it
    // from now on is reported. nullopt when no watch can vouch for it.
    std::optional<Ticket> Watch(const std::string& path);

    // Ends the watch of ticket; one already reported or ended is passed over.
    void Forget(Ticket ticket);

    // The tickets whose files may have changed since they were given, or all of them; those are
    // ended.
    struct News {
        bool all = false;
        std::vector<Ticket> changed;
    };
    News TakeNews();

  private:
    // A folder that watched files lie in, as its path led when the first of them was watched.
    struct Folder {
        dev_t device = 0;
        ino_t inode = 0;
        int files = 0;
    };
    struct Watched {
        int watch = -1;  // the kernel's watch descriptor, shared by the names of one file
        std::string folder;
    };

    void Start();
    void Stop();
    bool MountsChanged() const;
    bool Trusted(dev_t device, const std::string& path);
    // A file in folder is watched, or no longer: folder's identity is kept while it has files.
    bool Enter(const std::string& folder);
    void Leave(const std::string& folder);
    void Unwatch(int watch);

    int inotify_ = -1;
    int mounts_ = -1;  // /proc/self/mountinfo, which polls as changed after a mount or unmount
    Ticket next_ = 1;
    std::unordered_map<Ticket, Watched> tickets_;
    std::unordered_map<int, int> users_;  // watch descriptor: tickets using it
    std::unordered_map<std::string, Folder> folders_;
    std::unordered_map<dev_t, bool> trusted_;  // file system: every change to it passes here
};

}  // namespace tv
