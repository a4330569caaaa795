#include "directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>

#include "errors.h"

namespace tv {

namespace {

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

using DirHandle = std::unique_ptr<DIR, int (*)(DIR*)>;

DirHandle OpenDir(const std::string& directory) {
    return {opendir(directory.empty() ? "." : directory.c_str()), closedir};
}

// The next entry, or null at the end with error 0. readdir tells a failure from the end only by
// errno.
const dirent* ReadEntry(DIR* dir, int& error) {
    errno = 0;
    const dirent* entry = readdir(dir);
    error = entry ? 0 : errno;
    return entry;
}

// The same for the scan, where a listing that breaks off is an error.
const dirent* NextEntry(DIR* dir, const std::string& path) {
    int error = 0;
    const dirent* entry = ReadEntry(dir, error);
    if (error != 0) throw EDirReadError(path, error);
    return entry;
}

bool IsDotOrDotDot(std::string_view name) {
    return name == "." || name == "..";
}

// An entry's status, following links; a link that leads nowhere gives its own.
bool LookUp(int directory, const char* name, struct stat& status) {
    return fstatat(directory, name, &status, 0) == 0 ||
           fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether an entry is a directory or a link to one. Most file systems tell a directory from a
// file in the listing itself; a link, or an entry of a file system that does not tell, is looked
// up.
bool IsDirectoryEntry(int directory, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == DT_DIR;
    struct stat status {};
    return LookUp(directory, entry.d_name, status) && S_ISDIR(status.st_mode);
}

}  // namespace

bool HasBmpEnding(std::string_view name) {
    constexpr std::string_view ext = ".bmp";
    if (name.size() < ext.size()) return false;
    const auto tail = name.substr(name.size() - ext.size());
    return std::equal(tail.begin(), tail.end(), ext.begin(),
                      [](char a, char b) { return FoldAscii(a) == b; });
}

bool NameLess(const std::string& a, const std::string& b) {
    const auto folded = [](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(FoldAscii(static_cast<char>(x))) <
               static_cast<unsigned char>(FoldAscii(static_cast<char>(y)));
    };
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    if (std::lexicographical_compare(pa, pa + a.size(), pb, pb + b.size(), folded)) return true;
    if (std::lexicographical_compare(pb, pb + b.size(), pa, pa + a.size(), folded)) return false;
    return std::lexicographical_compare(pa, pa + a.size(), pb, pb + b.size());
}

BmpListing ListBmpEntries(const std::string& directory) {
    BmpListing listing;
    const std::string path = directory.empty() ? "." : directory;
    const DirHandle dir = OpenDir(directory);
    if (!dir) {
        listing.openError = errno;
        return listing;
    }
    while (const dirent* entry = NextEntry(dir.get(), path)) {
        const std::string_view name = entry->d_name;
        if (IsDotOrDotDot(name)) continue;
        if (HasBmpEnding(name)) listing.names.emplace_back(name);
    }
    std::sort(listing.names.begin(), listing.names.end(), NameLess);
    return listing;
}

DirectoryListing ListDirectory(const std::string& directory, const EntryFilter& keep) {
    DirectoryListing listing;
    const DirHandle dir = OpenDir(directory);
    if (!dir) {
        listing.error = errno;
        listing.openFailed = true;
        return listing;
    }
    const int fd = dirfd(dir.get());
    while (const dirent* entry = ReadEntry(dir.get(), listing.error)) {
        const std::string_view name = entry->d_name;
        if (IsDotOrDotDot(name)) continue;
        const bool isDirectory = IsDirectoryEntry(fd, *entry);
        if (keep(name, isDirectory)) listing.entries.push_back({std::string(name), isDirectory});
    }
    // Half a listing would look like the whole folder.
    if (listing.error != 0) listing.entries.clear();
    return listing;
}

std::optional<EntryDetails> LookUpEntry(const std::string& path) {
    struct stat status {};
    if (!LookUp(AT_FDCWD, path.c_str(), status)) return std::nullopt;
    return EntryDetails{status.st_size, status.st_mtim.tv_sec};
}

}  // namespace tv
