// The bytes this process has read so far, as the kernel counts every read (/proc/self/io): how a
// test sees that code read only the first bytes of a large file.
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tv::test {

inline uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    throw std::runtime_error("/proc/self/io has no read count");
}

}  // namespace tv::test
