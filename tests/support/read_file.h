// Reads back a whole file that the code under test wrote, as bytes or as text.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "support/bytes.h"

namespace tv::test {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes ReadBytes(const std::string& path) {
    const std::string text = ReadText(path);
    return Bytes(text.begin(), text.end());
}

}  // namespace tv::test
