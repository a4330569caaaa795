#include "directory.h"

#include <dirent.h>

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

bool EndsWithBmp(std::string_view name) {
    constexpr std::string_view ext = ".bmp";
    if (name.size() < ext.size()) return false;
    const auto tail = name.substr(name.size() - ext.size());
    return std::equal(tail.begin(), tail.end(), ext.begin(),
                      [](char a, char b) { return FoldAscii(a) == b; });
}

// The next entry, or null at the end. readdir tells a failure from the end only by errno.
const dirent* NextEntry(DIR* dir, const std::string& path) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (!entry && errno != 0) throw EDirReadError(path, errno);
    return entry;
}

}  // namespace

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
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir) {
        listing.openError = errno;
        return listing;
    }
    while (const dirent* entry = NextEntry(dir.get(), path)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (EndsWithBmp(name)) listing.names.emplace_back(name);
    }
    std::sort(listing.names.begin(), listing.names.end(), NameLess);
    return listing;
}

}  // namespace tv
