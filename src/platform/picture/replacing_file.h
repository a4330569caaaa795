// Replaces a file whole or not at all: the new content goes into a private temporary file in the
// target's directory, which takes the target's place only at Commit. Every picture format writes
// through it.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "signal_cleanup.h"

namespace tv {

// The target is path with the symbolic links at its end followed (at most 40 of them), so that a
// link stays a link to the file it names. It refuses, with EFCreateError naming path, before
// anything is written and again just before the target is replaced:
// - links that loop, or one that the kernel's protected-symlinks rule would not let open()
//   follow (a link in a sticky, world-writable directory, owned by neither that directory's
//   owner nor us);
// - a target that exists and is not a regular file (a device, a named pipe, a socket, a
//   directory);
// - a target that is the same file as one of readOnlyFiles (through links or as a hard link);
// and at the replacing, a path that now leads to another place than at the start (a link made or
// changed meanwhile), since the temporary file is where the target was then.
// The temporary file is unnamed (O_TMPFILE) where the file system has it, so that nothing is left
// even when the process is killed; elsewhere it is ".<name>.XXXXXX" beside the target (or a
// shorter name where that one would be too long), removed by the destructor and, once
// InstallSignalCleanup has run, by SIGINT, SIGTERM and SIGHUP (see signal_cleanup.h). It gives
// group and others no access until Commit sets the final mode.
class ReplacingFile {
  public:
    // Throws EFCreateError naming path for each refusal above and when the temporary file cannot
    // be created. readOnlyFiles are looked at only when the target exists; they must outlive the
    // ReplacingFile, which looks at them again at Commit.
    explicit ReplacingFile(std::string path, std::span<const std::string> readOnlyFiles = {});
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Without a successful Commit: the target as it was and nothing beside it.
    ~ReplacingFile();

    // Writes the pieces one after another from offset on. May change the pieces. Throws
    // EWriteError.
    void WriteAt(std::span<iovec> pieces, uint64_t offset);
    void WriteAt(const void* bytes, size_t count, uint64_t offset);
    // Makes the file size bytes long; throws EWriteError.
    void Resize(uint64_t size);

    // Flushes the file to disk, looks at the target again (the refusals above), gives the file
    // the mode of the file it replaces (0666 less the umask for a new one), puts it in the
    // target's place and flushes the directory. Throws EWriteError when the file cannot be
    // flushed, EFCreateError naming path for a refusal or when it cannot take the target's place.
    void Commit();

  private:
    // A file descriptor, closed with its owner.
    class Descriptor {
      public:
        Descriptor() = default;
        explicit Descriptor(int fd) : fd_(fd) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor() { Close(); }
        int Get() const { return fd_; }
        void Reset(int fd) {
            Close();
            fd_ = fd;
        }
        // The result of close(2).
        int Close();

      private:
        int fd_ = -1;
    };

    [[noreturn]] void WriteFailed() const;
    bool CreateUnnamed();
    void CreateNamed();
    // Links the unnamed file into the directory under a temporary name.
    void LinkUnnamed();
    // Gives the temporary file a fresh name by create (which returns 0 or an errno), known to the
    // signal handler from the moment the file exists.
    void NameTemporary(const std::function<int(const char* name)>& create);
    void RemoveNamed();

    std::string path_;                            // as the caller names it, for messages
    std::span<const std::string> readOnlyFiles_;  // files the target may not be
    std::string name_;      // the target's name in its directory, links followed
    Descriptor directory_;  // the target's directory
    Descriptor file_;       // the temporary file
    std::string tempName_;  // the temporary file's name in the directory; empty while unnamed
    CleanupList::Entry* cleanup_ = nullptr;  // the signal handler's entry for tempName_
};

// The file that a write to path would change, path with the links at its end followed, after each
// refusal above (EFCreateError naming path): for an output of several files, such as a web page.
std::string ReplacedTarget(const std::string& path, std::span<const std::string> readOnlyFiles);

// Tries attempt (0 or an errno) on fresh temporary names for an entry beside target:
// ".<target>.XXXXXX", or a short name where that one is too long. Sets name to the one that
// succeeded; returns 0 then, or the last attempt's errno.
int TryTemporaryNames(const std::string& target, std::string& name,
                      const std::function<int(const char*)>& attempt);

// The directory part of path ("." for a bare name, "/" for a name at the root) and the name
// after it.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// The process's umask, read without changing it where the system tells it.
mode_t CurrentUmask();

}  // namespace tv
