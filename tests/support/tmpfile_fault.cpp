/*
 * Replaces openat for the test executable. While a NoUnnamedTemporaryFiles lives, the shared
 * atomic flag makes each O_TMPFILE request fail with EOPNOTSUPP. Other calls go to the C library's
 * openat with their mode.
 */
#include "tmpfile_fault.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>

namespace {

std::atomic<bool> refused{false};

using OpenatFunction = int (*)(int, const char*, int, ...);

OpenatFunction CLibraryOpenat() {
    static const auto real = reinterpret_cast<OpenatFunction>(dlsym(RTLD_NEXT, "openat"));
    return real;
}

}  // namespace

extern "C" int openat(int directory, const char* path, int flags, ...) {
    // The mode follows only where the flags ask for one.
    va_list rest;
    va_start(rest, flags);
    const mode_t mode =
        (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    // O_TMPFILE includes O_DIRECTORY's bit, so the whole mask must match, not any one of its bits.
    if ((flags & O_TMPFILE) == O_TMPFILE && refused.load()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return CLibraryOpenat()(directory, path, flags, mode);
}

namespace tv::test {

NoUnnamedTemporaryFiles::NoUnnamedTemporaryFiles() {
    refused.store(true);
}

NoUnnamedTemporaryFiles::~NoUnnamedTemporaryFiles() {
    refused.store(false);
}

}  // namespace tv::test
