#include "picture_files.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "cli/export_jobs.h"
#include "cli/open_map.h"
#include "drawing/web_page.h"
#include "platform/directory.h"

namespace tv::cli {

namespace {

// As many links as the kernel follows in one path (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

// The directory part of an absolute path and the name after it.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// Where the link at path leads, or an empty text when it cannot be read.
std::string LinkTarget(const std::string& link) {
    std::array<char, PATH_MAX> text{};
    const ssize_t length = readlink(link.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<size_t>(length) == text.size()) return {};
    const std::string next(text.data(), static_cast<size_t>(length));
    return next.starts_with('/') ? next : DirectoryOf(link) + "/" + next;
}

std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// directory with its links and ".." resolved as the system resolves them; its text made normal
// where it cannot be resolved (it does not exist: the export says so).
std::string Resolved(const std::string& directory) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(directory.c_str(), nullptr),
                                                           &std::free);
    if (!real) return Normal(directory);
    const std::string resolved = real.get();
    return resolved == "/" ? "" : resolved;
}

// The entry that a write through a path reaches, the links at its end followed as the export
// follows them: the file there, if there is one, and its place (directory resolved, and name),
// which is looked up for an existing file only when asked (it costs a look-up per directory).
struct Reached {
    std::string place;
    bool exists = false;
    struct stat status {};
};

enum class Place { kAlways, kOfNewFile };

Reached Reach(const std::string& path, Place place = Place::kAlways) {
    std::string at = path;
    Reached reached;
    for (int hop = 0;; ++hop) {
        if (lstat(at.c_str(), &reached.status) != 0) {
            // Not there yet; or out of reach (a folder we may not enter), which the export reports.
            if (errno != ENOENT) return {Normal(path)};
            break;
        }
        if (!S_ISLNK(reached.status.st_mode)) {
            reached.exists = true;
            break;
        }
        at = LinkTarget(at);
        if (hop == kMaxLinks || at.empty()) return {Normal(path)};
    }
    if (!reached.exists || place == Place::kAlways)
        reached.place = Resolved(DirectoryOf(at)) + "/" + NameOf(at);
    return reached;
}

// The pictures of the call, each with the first pair that writes it: existing files by device
// and inode, new ones by place; and every picture's place.
class Pictures {
  public:
    // The pair that already writes what out reaches, or none.
    std::optional<size_t> Add(const Reached& out, size_t pair) {
        places_.emplace(out.place, pair);
        if (!out.exists) return Added(byPlace_.emplace(out.place, pair));
        // A file with other hard links may be any tile: each tile is then looked at closely.
        if (out.status.st_nlink > 1 && !S_ISDIR(out.status.st_mode)) hardLinked_ = true;
        return Added(byFile_.emplace(File(out.status), pair));
    }

    bool Empty() const { return places_.empty(); }

    // The pair that writes the tile at place, whose kind readdir gave: a regular file or a
    // directory is the picture at the same place (or a hard link of one, looked up then), a link
    // the file it leads to.
    std::optional<size_t> Writing(const std::string& path, const std::string& place,
                                  bool mayBeLink) const {
        if (!mayBeLink && !hardLinked_) return Find(places_, place);
        const Reached tile = Reach(path, Place::kOfNewFile);
        return tile.exists ? Find(byFile_, File(tile.status)) : Find(byPlace_, tile.place);
    }

  private:
    using FileKey = std::pair<dev_t, ino_t>;
    static FileKey File(const struct stat& status) { return {status.st_dev, status.st_ino}; }

    template <typename Iterator>
    static std::optional<size_t> Added(const std::pair<Iterator, bool>& emplaced) {
        if (emplaced.second) return std::nullopt;
        return emplaced.first->second;
    }

    template <typename Map, typename Key>
    static std::optional<size_t> Find(const Map& map, const Key& key) {
        const auto found = map.find(key);
        if (found == map.end()) return std::nullopt;
        return found->second;
    }

    std::map<FileKey, size_t> byFile_;
    std::map<std::string, size_t> byPlace_;
    std::map<std::string, size_t> places_;
    bool hardLinked_ = false;
};

// A directory that maps of the call read, and the pairs of those maps.
struct MapRead {
    std::string directory;  // as the first of them names it, ending in a separator
    std::vector<size_t> pairs;
};

// A tile of a map that is one of the pictures: the tile's path and the pair writing it.
struct TileWritten {
    std::string tile;
    size_t pair = 0;
};

struct ClosesDirectory {
    void operator()(DIR* dir) const { closedir(dir); }
};

// The first tile file in directory (every ".bmp" entry, as the scan takes them) that is one of
// the pictures. Readdir tells each entry's kind, so that only links, and entries of file systems
// that do not tell, cost a look-up each.
std::optional<TileWritten> FindWrittenTile(const std::string& directory, const Pictures& pictures) {
    const std::unique_ptr<DIR, ClosesDirectory> dir(opendir(directory.c_str()));
    if (!dir) return std::nullopt;
    const std::string resolved = Resolved(directory) + "/";
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !HasBmpEnding(name)) continue;
        const bool mayBeLink = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        const std::string path = directory + std::string(name);
        if (const auto pair = pictures.Writing(path, resolved + std::string(name), mayBeLink))
            return TileWritten{path, *pair};
    }
    return std::nullopt;
}

std::string SameFile(const std::string& first, const std::string& second) {
    if (first == second) return "The picture file \"" + first + "\" is given twice";
    return "The picture files \"" + first + "\" and \"" + second + "\" are the same file";
}

}  // namespace

std::string PictureTypeRefusal(std::string_view out) {
    const std::string_view name = out.substr(out.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    std::string extension(name.substr(dot));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".bmp" || extension == ".png" || extension == ".html" || extension == ".htm")
        return {};
    return "Cannot write \"" + std::string(out) +
           "\": the picture types are BMP (.bmp, or no extension), PNG (.png) and a web page "
           "(.html or .htm)";
}

std::string SharedFileRefusal(const std::vector<Pair>& pairs, unsigned jobs) {
    Pictures pictures;
    std::vector<std::pair<size_t, std::string>> newBmpPlaces;  // by pair: new BMP files' places
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        const std::string& out = pairs[pair].out;
        if (out == "-") continue;
        try {
            const Reached reached = Reach(Absolute(out));
            if (const auto first = pictures.Add(reached, pair))
                return SameFile(pairs[*first].out, out);
            // Two pages whose names differ only in their extension share one folder.
            if (IsWebPageName(out)) {
                const std::string name = NameOf(reached.place);
                const std::string folder = DirectoryOf(reached.place) + "/" +
                                           name.substr(0, name.find_last_of('.')) + "_files";
                if (const auto first = pictures.Add(Reach(folder), pair); first && *first != pair)
                    return "The web pages \"" + pairs[*first].out + "\" and \"" + out +
                           "\" would share the folder \"" + NameOf(folder) + "\"";
            }
            if (!reached.exists && HasBmpEnding(NameOf(reached.place)))
                newBmpPlaces.emplace_back(pair, reached.place);
        } catch (const std::exception&) {
            // No current directory: the export reports it.
        }
    }
    if (pictures.Empty()) return {};
    // Each directory once, by its resolved path, with the pairs that read it.
    std::map<std::string, MapRead> directories;
    for (size_t pair = 0; pair < pairs.size(); ++pair) {
        try {
            const std::string directory = MapDirectory(pairs[pair].tile);
            MapRead& read = directories[Resolved(directory)];
            if (read.pairs.empty()) read.directory = directory;
            read.pairs.push_back(pair);
        } catch (const std::exception&) {
            // No current directory: the export reports it.
        }
    }
    std::vector<const MapRead*> reads;
    reads.reserve(directories.size());
    for (const auto& [resolved, read] : directories) reads.push_back(&read);
    std::vector<std::optional<TileWritten>> written(reads.size());
    RunAtOnce(reads.size(), jobs, [&](size_t read) {
        try {
            written[read] = FindWrittenTile(reads[read]->directory, pictures);
        } catch (const std::exception&) {
            // Out of memory, say: the export meets it again and reports it.
        }
    });
    std::optional<std::pair<size_t, TileWritten>> first;  // by the pair that reads the tile
    for (size_t read = 0; read < reads.size(); ++read) {
        if (written[read] && (!first || reads[read]->pairs.front() < first->first))
            first.emplace(reads[read]->pairs.front(), *written[read]);
    }
    if (first) {
        return "The picture file \"" + pairs[first->second.pair].out + "\" is the tile \"" +
               first->second.tile + "\" of the map of \"" + pairs[first->first].tile + "\"";
    }
    // A new BMP file in a folder that another pair reads would be one of its tiles, or not, as
    // the threads happen to meet. Its own map has read the folder before the file is there.
    for (const auto& [pair, place] : newBmpPlaces) {
        const auto read = directories.find(place.substr(0, place.rfind('/')));
        if (read == directories.end()) continue;
        for (const size_t reader : read->second.pairs) {
            if (reader == pair) continue;
            return "The picture file \"" + pairs[pair].out + "\" would be a tile of the map of \"" +
                   pairs[reader].tile + "\"";
        }
    }
    return {};
}

}  // namespace tv::cli
