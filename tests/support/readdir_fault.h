// Makes a directory's listing break off part-way, as a failing disk or network share would.
// readdir_fault.cpp defines readdir itself, so the listing code linked into a test executable
// calls it first; it passes every call on to the C library's readdir but those on the armed
// directory.
#pragma once

#include <string>

namespace tv::test {

// While it lives, readdir on directory returns `entries` entries ("." and ".." included), then
// fails with errorNumber.
class ReaddirFault {
  public:
    ReaddirFault(const std::string& directory, int entries, int errorNumber);
    ~ReaddirFault();
    ReaddirFault(const ReaddirFault&) = delete;
    ReaddirFault& operator=(const ReaddirFault&) = delete;
};

}  // namespace tv::test
