// Replaces a file whole or not at all: the new content goes into a private temporary file in the
// target's directory, which takes the target's place only at Commit. Every picture format writes
// through it.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tv {

// The target is path with the symbolic links at its end followed (at most 40 of them), so that a
// link stays a link to the file it names. Before anything is written it refuses, with
// EFCreateError naming path:
// - links that loop, or one that the kernel's protected-symlinks rule would not let open()
//   follow (a link in a sticky, world-writable directory, owned by neither that directory's
//   owner nor us);
// - a target that exists and is not a regular file (a device, a named pipe, a socket, a
//   directory);
// - a target that is the same file as one of readOnlyFiles (through links or as a hard link).
// The temporary file is unnamed (O_TMPFILE) where the file system has it, so that nothing is left
// even when the process is killed; elsewhere it is ".<name>.XXXXXX" beside the target (or a
// shorter name where that one would be too long), removed by the destructor and, once
// InstallSignalCleanup has run, by SIGINT, SIGTERM and SIGHUP. It gives group and others no
// access until Commit sets the final mode.
class ReplacingFile {
  public:
    // Throws EFCreateError naming path for each refusal above and when the temporary file cannot
    // be created. readOnlyFiles are looked at only when the target exists.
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

    // Gives the file the mode of the file it replaces (0666 less the umask for a new one),
    // flushes it to disk, puts it in the target's place and flushes the directory. Throws
    // EWriteError when the file cannot be flushed, EFCreateError naming path when it cannot take
    // the target's place.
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
    // Creates the temporary file: unnamed where the file system allows, else named.
    void CreateTemporary();
    bool CreateUnnamed();
    void CreateNamed();
    // Links the unnamed file into the directory under a temporary name.
    void LinkUnnamed();
    void RemoveNamed();

    std::string path_;        // as the caller names it, for messages
    std::string name_;        // the target's name in its directory, links followed
    Descriptor directory_;    // the target's directory
    Descriptor file_;         // the temporary file
    std::string tempName_;    // the temporary file's name in the directory; empty while unnamed
    int signalCleanup_ = -1;  // the signal handler's slot for tempName_, or -1
};

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove a named temporary file of a
// ReplacingFile and then end the process as the signal would have (exit status 128 + signal). A
// signal the process was started to ignore stays ignored. For the programs' main().
void InstallSignalCleanup();

}  // namespace tv
