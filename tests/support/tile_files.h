// Tile files in a test's directory, named and sized as an unpacked module has them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/bmp_writer.h"

namespace tv::test {

// Writes tile `number` into directory (which ends in a separator, and is created if missing) as
// "t1" and the number zero-padded to `digits` (tile 3 at 3 digits: t1003.bmp): a real 64 x 32
// picture of one colour, different from its neighbours'. Returns its path.
inline std::string WriteTile(const std::string& directory, int number, int digits) {
    char name[32];
    std::snprintf(name, sizeof name, "t1%0*d.bmp", digits, number);
    std::filesystem::create_directories(directory);
    WriteBmp(directory + name,
             Bitmap(64, 32, (0x336699u * static_cast<uint32_t>(number)) & 0xFFFFFFu));
    return directory + name;
}

}  // namespace tv::test
