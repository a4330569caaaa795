// Little-endian byte building for BMP files made field by field in tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

namespace tv::test {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, uint32_t value) {
    PutU16(out, value);
    PutU16(out, value >> 16);
}

}  // namespace tv::test
