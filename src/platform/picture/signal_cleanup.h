// The named temporary files and folders that SIGINT, SIGTERM and SIGHUP remove before the process
// ends, however many are being written at once, without ever removing one that its owner is
// renaming into place.
#pragma once

#include <limits.h>

#include <atomic>
#include <csignal>
#include <string_view>

namespace tv {

// A list of named temporary files that a signal handler may walk and remove. It only grows: an
// entry that its file gives up is reused by the next file, and freed only with the list, so the
// handler can follow the links without a lock while other threads add and give up files. Each step
// that creates, renames or removes a file is a claim on its entry, made with the cleanup signals
// blocked in the owner's thread: RemoveAll (the handler, on another thread) waits until that step
// is over, and a step that comes after RemoveAll has begun is refused. So a file is either removed
// by RemoveAll or renamed by its owner, never both, and none is created that RemoveAll misses.
class CleanupList {
  public:
    class Entry;

    constexpr CleanupList() = default;
    CleanupList(const CleanupList&) = delete;
    CleanupList& operator=(const CleanupList&) = delete;
    // For a list no handler uses any more; the process's list is never destroyed.
    ~CleanupList();

    // An entry for one file, with no file yet; a reused one or a new one (which allocates, and
    // comes first in the list).
    Entry& Take();
    // Gives back an entry whose file is gone or renamed.
    void GiveBack(Entry& entry);

    // Names the entry's file (name in directory), while it has none. Returns false, and changes
    // nothing, when name is too long for a file name.
    static bool SetName(Entry& entry, int directory, std::string_view name);
    // Makes the entry's file a folder, removed with all it holds; for an entry with no file yet.
    static void SetFolder(Entry& entry);

    // Starts a step on the entry's file: before it is created, or before it is renamed or
    // removed. Returns false when RemoveAll has begun meanwhile: the process is ending and the
    // file, if any, is RemoveAll's. The caller's thread must hold SIGINT, SIGTERM and SIGHUP back
    // until Finish, and make only system calls in between (RemoveAll may be waiting on another
    // thread, interrupted while it held a lock of the C library).
    bool Begin(Entry& entry);
    // Ends the step: fileExists tells whether the file is there under its name now.
    void Finish(Entry& entry, bool fileExists);

    // Removes every file of the list that exists, waiting for the steps under way. Safe in a
    // signal handler: atomic loads and stores on lock-free types, and unlinkat. Afterwards every
    // Begin is refused.
    void RemoveAll();

  private:
    std::atomic<Entry*> first_{nullptr};
    std::atomic<bool> ending_{false};
};

class CleanupList::Entry {
  private:
    friend class CleanupList;
    enum State : int {
        kFree,     // no owner
        kNoFile,   // owned, with no file under its name
        kInStep,   // its owner is creating, renaming or removing the file
        kFile,     // its file exists under its name
        kRemoved,  // RemoveAll removed the file: the process is ending
    };
    std::atomic<int> state_{kNoFile};
    int directory_ = -1;
    char name_[NAME_MAX + 1] = {};
    bool folder_ = false;    // a folder, removed with what it holds
    Entry* next_ = nullptr;  // set before the entry joins the list, never changed
};

// The process's list, which the handlers of InstallSignalCleanup empty.
CleanupList& ProcessCleanupList();

// Installs handlers for SIGINT, SIGTERM and SIGHUP that remove the files of ProcessCleanupList()
// and then end the process as the signal would have (exit status 128 + signal). A signal the
// process was started to ignore stays ignored. For the programs' main().
void InstallSignalCleanup();

// Holds SIGINT, SIGTERM and SIGHUP back from the calling thread while it lives; they arrive when
// it ends.
class CleanupSignalsHeld {
  public:
    CleanupSignalsHeld();
    CleanupSignalsHeld(const CleanupSignalsHeld&) = delete;
    CleanupSignalsHeld& operator=(const CleanupSignalsHeld&) = delete;
    ~CleanupSignalsHeld();

  private:
    sigset_t previous_{};
};

// Removes name in directory, and when it is a folder, everything in it first. Only system calls:
// safe in a signal handler, even while other threads still add files to the folder.
void RemoveTree(int directory, const char* name);

// For a thread whose file RemoveAll has taken: waits, with the cleanup signals held back, for the
// signal to end the process.
[[noreturn]] void AwaitTheEnd();

}  // namespace tv
