#include "folder_path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tv {

std::string CleanPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const size_t end = path.find('/');
        const std::string_view name = path.substr(0, end);
        path = end == std::string_view::npos ? std::string_view() : path.substr(end + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    if (names.empty()) return "/";
    std::string cleaned;
    for (const std::string_view name : names) {
        cleaned += '/';
        cleaned += name;
    }
    return cleaned;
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
