// What a directory tree holds, entry by entry, to tell that an operation changed nothing in it
// but what it was meant to change.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "support/read_file.h"

namespace tv::test {

// One entry as a line of text: its type, permission bits and owner, and what it holds (a regular
// file's bytes, a link's text, a device's numbers). Links are not followed.
inline std::string DescribeEntry(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return "missing";
    char mode[32];
    std::snprintf(mode, sizeof mode, " %04o uid %u ", status.st_mode & 07777, status.st_uid);
    if (S_ISREG(status.st_mode)) return "file" + (mode + ReadText(path.string()));
    if (S_ISDIR(status.st_mode)) return std::string("directory") + mode;
    if (S_ISLNK(status.st_mode)) {
        std::array<char, 4096> text{};
        const ssize_t length = readlink(path.c_str(), text.data(), text.size());
        return "link" + (mode + std::string(text.data(), length > 0 ? length : 0));
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return (S_ISCHR(status.st_mode) ? "character device" : "block device") +
               (mode + std::to_string(major(status.st_rdev)) + ":" +
                std::to_string(minor(status.st_rdev)));
    if (S_ISFIFO(status.st_mode)) return std::string("pipe") + mode;
    if (S_ISSOCK(status.st_mode)) return std::string("socket") + mode;
    return std::string("other") + mode;
}

// Every entry under root, by its path relative to root.
using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot Snapshot(const std::filesystem::path& root) {
    TreeSnapshot entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        entries[entry.path().lexically_relative(root).string()] = DescribeEntry(entry.path());
    return entries;
}

}  // namespace tv::test
