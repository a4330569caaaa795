#include "directory.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <string_view>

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

std::vector<std::string> ListBmpEntries(const std::string& directory) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        opendir(directory.empty() ? "." : directory.c_str()), closedir);
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (EndsWithBmp(name)) names.emplace_back(name);
    }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

}  // namespace tv
