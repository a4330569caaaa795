#include "folder_path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace tv {

namespace {

// The links one path may pass through, as Linux allows (its MAXSYMLINKS).
constexpr int kMaxLinks = 40;

// The names of path, first to last, empty ones and "." included.
std::deque<std::string> NamesOf(std::string_view path) {
    std::deque<std::string> names;
    while (!path.empty()) {
        const size_t end = path.find('/');
        names.emplace_back(path.substr(0, end));
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
    }
    return names;
}

std::string PathOf(const std::vector<std::string>& names) {
    if (names.empty()) return "/";
    std::string path;
    for (const std::string& name : names) {
        path += '/';
        path += name;
    }
    return path;
}

// What the symbolic link at path holds; nothing when path is not a link.
std::optional<std::string> LinkTarget(const std::string& path) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return std::nullopt;
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string CleanPath(std::string_view path) {
    std::vector<std::string> names;  // the path walked so far
    std::deque<std::string> ahead = NamesOf(path);
    int links = 0;
    while (!ahead.empty()) {
        std::string name = std::move(ahead.front());
        ahead.pop_front();
        if (name.empty() || name == ".") continue;
        if (name != "..") {
            names.push_back(std::move(name));
            continue;
        }
        if (names.empty()) continue;  // ".." at the root
        // ".." after a symbolic link leaves the folder the link leads to, as the system reads it:
        // the link's text takes its place, and ".." comes after that.
        if (links < kMaxLinks) {
            if (const std::optional<std::string> target = LinkTarget(PathOf(names))) {
                ++links;
                names.pop_back();
                if (target->starts_with('/')) names.clear();
                ahead.push_front("..");
                std::deque<std::string> targetNames = NamesOf(*target);
                ahead.insert(ahead.begin(), targetNames.begin(), targetNames.end());
                continue;
            }
        }
        names.pop_back();
    }
    return PathOf(names);
}

std::string JoinName(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.ends_with('/')) path += '/';
    path += name;
    return path;
}

std::string Resolve(const std::string& folder, std::string_view name) {
    if (name == "~" || name.starts_with("~/"))
        return CleanPath(HomeFolder() + std::string(name.substr(1)));
    if (name.starts_with('/')) return CleanPath(name);
    return CleanPath(folder + "/" + std::string(name));
}

std::string ParentPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string LastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // A current folder that has been removed has no name: start from the root instead.
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return CleanPath(buffer.data());
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return CleanPath(home);
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return CleanPath(user->pw_dir);
    return "/";
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace tv
