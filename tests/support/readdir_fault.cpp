/*
 * Replaces readdir for the whole test executable. A ReaddirFault records a directory's device and
 * inode, read by stat, under a mutex. Each readdir on a stream whose descriptor has that device
 * and inode counts the entries down, then sets errno and returns null. Every other call goes to
 * the C library's readdir, found with dlsym(RTLD_NEXT).
 */
#include "readdir_fault.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>

namespace {

// The armed directory, known by device and inode whatever path reaches it.
struct Fault {
    bool armed = false;
    dev_t device = 0;
    ino_t inode = 0;
    int entriesLeft = 0;
    int errorNumber = 0;
};

std::mutex faultMutex;
Fault fault;

bool IsArmed(DIR* dir) {
    struct stat status {};
    return fault.armed && fstat(dirfd(dir), &status) == 0 && status.st_dev == fault.device &&
           status.st_ino == fault.inode;
}

using ReaddirFunction = dirent* (*)(DIR*);

ReaddirFunction CLibraryReaddir() {
    static const auto real = reinterpret_cast<ReaddirFunction>(dlsym(RTLD_NEXT, "readdir"));
    return real;
}

}  // namespace

extern "C" dirent* readdir(DIR* dir) {
    {
        const std::lock_guard lock(faultMutex);
        if (IsArmed(dir)) {
            // With entries 2, the first two calls count down to 0 and reach the C library, and the
            // third and each later call fail.
            if (fault.entriesLeft == 0) {
                errno = fault.errorNumber;
                return nullptr;
            }
            --fault.entriesLeft;
        }
    }
    return CLibraryReaddir()(dir);
}

namespace tv::test {

ReaddirFault::ReaddirFault(const std::string& directory, int entries, int errorNumber) {
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0)
        throw std::runtime_error("no directory " + directory);
    const std::lock_guard lock(faultMutex);
    fault = {true, status.st_dev, status.st_ino, entries, errorNumber};
}

ReaddirFault::~ReaddirFault() {
    const std::lock_guard lock(faultMutex);
    fault = {};
}

}  // namespace tv::test
