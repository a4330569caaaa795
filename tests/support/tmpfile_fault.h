// A file system without unnamed temporary files, as some are (O_TMPFILE is refused there).
// tmpfile_fault.cpp defines openat itself, so the code linked into a test executable calls it
// first; it passes every call on to the C library's openat but those that ask for O_TMPFILE while
// a NoUnnamedTemporaryFiles lives.
#pragma once

namespace tv::test {

// While it lives, openat with O_TMPFILE fails with EOPNOTSUPP, as on a file system without it.
class NoUnnamedTemporaryFiles {
  public:
    NoUnnamedTemporaryFiles();
    ~NoUnnamedTemporaryFiles();
    NoUnnamedTemporaryFiles(const NoUnnamedTemporaryFiles&) = delete;
    NoUnnamedTemporaryFiles& operator=(const NoUnnamedTemporaryFiles&) = delete;
};

}  // namespace tv::test
