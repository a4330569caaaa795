// Tile files for tests: a Bitmap written as a plain 24-bit BMP, the form tiles come in, tiles
// named and sized as an unpacked module has them, and tiles changed on disk in ways only a file's
// inode tells. Quicker than the product's writer, which makes every file safe on disk before it
// is renamed.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"
#include "support/bytes.h"

namespace tv::test {

inline void WriteTile(const std::string& path, const Bitmap& picture) {
    const auto stride = static_cast<uint32_t>((picture.Width() * 3 + 3) & ~3);
    const uint32_t pixelBytes = stride * static_cast<uint32_t>(picture.Height());
    Bytes file = {'B', 'M'};
    PutU32(file, 54 + pixelBytes);  // bfSize
    PutU32(file, 0);                // bfReserved1, bfReserved2
    PutU32(file, 54);               // bfOffBits
    PutU32(file, 40);               // biSize
    PutU32(file, static_cast<uint32_t>(picture.Width()));
    PutU32(file, static_cast<uint32_t>(picture.Height()));    // bottom-up
    PutU16(file, 1);                                          // biPlanes
    PutU16(file, 24);                                         // biBitCount
    for (int field = 0; field < 6; ++field) PutU32(file, 0);  // BI_RGB, sizes, resolution, colours
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const size_t rowStart = file.size();
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t pixel = picture.Pixel(x, y);
            file.insert(file.end(), {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 8),
                                     static_cast<uint8_t>(pixel >> 16)});
        }
        file.resize(rowStart + stride, 0);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
}

// Writes a 32-bit picture that claims width x |height| pixels (top-down when height is negative)
// but holds only its first rows in file order, rows of them, coloured from colour on and changing
// along the row. With no rows it is 54 bytes of headers.
inline void WriteClaimingTile(const std::string& path, int32_t width, int32_t height, int rows,
                              uint32_t colour) {
    Bytes file = {'B', 'M'};
    PutU32(file, 0);   // bfSize: nothing reads it
    PutU32(file, 0);   // bfReserved1, bfReserved2
    PutU32(file, 54);  // bfOffBits
    PutU32(file, 40);  // biSize
    PutU32(file, static_cast<uint32_t>(width));
    PutU32(file, static_cast<uint32_t>(height));
    PutU16(file, 1);                                          // biPlanes
    PutU16(file, 32);                                         // biBitCount
    for (int field = 0; field < 6; ++field) PutU32(file, 0);  // BI_RGB, sizes, resolution, colours
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < width; ++x)
            PutU32(file, (colour * static_cast<uint32_t>(row + 1) + static_cast<uint32_t>(x / 16)) &
                             0xFFFFFF);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
}

// Writes tile `number` into directory (which ends in a separator, and is created if missing) as
// "t1" and the number zero-padded to `digits` (tile 3 at 3 digits: t1003.bmp): a real 64 x 32
// picture of one colour, different from its neighbours'. Returns its path.
inline std::string WriteTile(const std::string& directory, int number, int digits) {
    char name[32];
    std::snprintf(name, sizeof name, "t1%0*d.bmp", digits, number);
    std::filesystem::create_directories(directory);
    WriteTile(directory + name,
              Bitmap(64, 32, (0x336699u * static_cast<uint32_t>(number)) & 0xFFFFFFu));
    return directory + name;
}

// Writes picture over the tile file at path in place, as many bytes as it has (picture is the
// size of the one there), and sets the file's times back as they were: only the time of the
// inode's change tells it was rewritten.
inline void RewriteTileKeepingTimes(const std::string& path, const Bitmap& picture) {
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) throw std::runtime_error("no tile " + path);
    const std::string scratch = path + ".scratch";
    WriteTile(scratch, picture);
    std::ifstream in(scratch, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(scratch);
    if (bytes.size() != static_cast<size_t>(before.st_size))
        throw std::runtime_error("another size for " + path);
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0) close(fd);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    if (!written || utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot rewrite " + path);
}

// Renames a new file with picture, of the same size and times, over the tile file at path: only
// its inode tells it is another file.
inline void ReplaceTileKeepingTimes(const std::string& path, const Bitmap& picture) {
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) throw std::runtime_error("no tile " + path);
    const std::string other = path + ".new";
    WriteTile(other, picture);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    if (utimensat(AT_FDCWD, other.c_str(), times, 0) != 0)
        throw std::runtime_error("cannot set the times of " + other);
    std::filesystem::rename(other, path);
}

}  // namespace tv::test
