#include "signal_cleanup.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace tv {

namespace {

constexpr std::array kCleanupSignals = {SIGINT, SIGTERM, SIGHUP};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<CleanupList::Entry*>::is_always_lock_free);

// The process's list: ready before any constructor runs, however early a signal comes, and never
// destroyed, as a signal may come while the program ends.
union NeverDestroyed {
    constexpr NeverDestroyed() : list() {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    ~NeverDestroyed() {}
    CleanupList list;
};
constinit NeverDestroyed process;

extern "C" void RemoveTemporariesAndEnd(int signal) {
    process.list.RemoveAll();
    // The handler was installed with SA_RESETHAND: raised again, the signal ends the process as
    // it would have without us, once the handler returns.
    raise(signal);
}

}  // namespace

CleanupList::~CleanupList() {
    for (Entry* entry = first_.load(); entry != nullptr;) delete std::exchange(entry, entry->next_);
}

CleanupList::Entry& CleanupList::Take() {
    for (Entry* entry = first_.load(); entry != nullptr; entry = entry->next_) {
        int free = Entry::kFree;
        if (entry->state_.compare_exchange_strong(free, Entry::kNoFile)) return *entry;
    }
    // Freed only with the list: a handler may be following the links at any time. There are never
    // more entries than files written at once.
    auto* entry = new Entry;
    entry->next_ = first_.load();
    while (!first_.compare_exchange_weak(entry->next_, entry)) {
    }
    return *entry;
}

void CleanupList::GiveBack(Entry& entry) {
    entry.folder_ = false;
    // An entry whose file RemoveAll took stays out of use: the process is ending.
    int noFile = Entry::kNoFile;
    entry.state_.compare_exchange_strong(noFile, Entry::kFree);
}

bool CleanupList::SetName(Entry& entry, int directory, std::string_view name) {
    if (name.size() > NAME_MAX) return false;
    std::memcpy(entry.name_, name.data(), name.size());
    entry.name_[name.size()] = '\0';
    entry.directory_ = directory;
    return true;
}

void CleanupList::SetFolder(Entry& entry) {
    entry.folder_ = true;
}

bool CleanupList::Begin(Entry& entry) {
    int state = entry.state_.load();
    if (state == Entry::kNoFile) {
        entry.state_.store(Entry::kInStep);
        // RemoveAll marks the end before it looks at any entry: unless it has, it will find this
        // step under way and wait for the file it creates.
        if (!ending_.load()) return true;
        entry.state_.store(Entry::kNoFile);
        return false;
    }
    // A file exists: RemoveAll may be taking it at this moment.
    return state == Entry::kFile && entry.state_.compare_exchange_strong(state, Entry::kInStep);
}

void CleanupList::Finish(Entry& entry, bool fileExists) {
    entry.state_.store(fileExists ? Entry::kFile : Entry::kNoFile);
}

void CleanupList::RemoveAll() {
    ending_.store(true);
    for (Entry* entry = first_.load(); entry != nullptr; entry = entry->next_) {
        for (;;) {
            int state = entry->state_.load();
            // Another thread is in one system call on this file: it is over in a moment.
            if (state == Entry::kInStep) continue;
            if (state != Entry::kFile) break;
            if (entry->state_.compare_exchange_strong(state, Entry::kRemoved)) {
                if (entry->folder_)
                    RemoveTree(entry->directory_, entry->name_);
                else
                    unlinkat(entry->directory_, entry->name_, 0);
                break;
            }
        }
    }
}

CleanupList& ProcessCleanupList() {
    return process.list;
}

void InstallSignalCleanup() {
    for (const int signal : kCleanupSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : kCleanupSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

CleanupSignalsHeld::CleanupSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kCleanupSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

CleanupSignalsHeld::~CleanupSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void RemoveTree(int directory, const char* name) {
    // A folder that another thread is still filling may gain an entry after it was listed: it is
    // listed again, a few times at most.
    for (int attempt = 0; attempt < 16; ++attempt) {
        if (unlinkat(directory, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return;
        if (errno == ENOTDIR) {
            unlinkat(directory, name, 0);
            return;
        }
        if (errno != ENOTEMPTY && errno != EEXIST) return;
        const int folder = openat(directory, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) return;
        alignas(dirent64) char entries[4096];
        for (;;) {
            const ssize_t length = getdents64(folder, entries, sizeof entries);
            if (length <= 0) break;
            for (ssize_t at = 0; at < length;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                const char* const entryName = entry->d_name;
                if (entryName[0] == '.' &&
                    (entryName[1] == '\0' || (entryName[1] == '.' && entryName[2] == '\0')))
                    continue;
                if (entry->d_type == DT_DIR || unlinkat(folder, entryName, 0) != 0)
                    RemoveTree(folder, entryName);
            }
        }
        close(folder);
    }
}

void AwaitTheEnd() {
    for (;;) pause();
}

}  // namespace tv
