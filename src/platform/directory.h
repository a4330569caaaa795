// Directory enumeration: the tile scan's listing of ".bmp" entries, and the picture dialogs'
// listing of folders and pictures with the sizes and dates of those on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The ".bmp" entries of a directory, or why it could not be opened.
struct BmpListing {
    std::vector<std::string> names;
    int openError = 0;  // errno when the directory could not be opened; names is then empty
};

// The names of every entry of directory (files, sub-directories, links, hidden entries; never
// "." or "..") whose name ends in ".bmp" in any letter case, in ascending name order: A-Z folded
// to a-z, ties broken by the raw bytes; "" is the current directory. A directory that cannot
// be opened lists nothing and says why; a listing that breaks off throws EDirReadError, never a
// shorter list.
BmpListing ListBmpEntries(const std::string& directory);

// Name order of the listing: A-Z folded to a-z, ties broken by the raw bytes.
bool NameLess(const std::string& a, const std::string& b);

// Whether a name ends in ".bmp" in any letter case, as the scan takes its tiles.
bool HasBmpEnding(std::string_view name);

// One entry of a directory as the system names it.
struct DirectoryEntry {
    std::string name;          // the system's bytes, never "." or ".."
    bool isDirectory = false;  // a directory, or a link to one
};

// The entries kept from a directory, or why it could not be listed.
struct DirectoryListing {
    std::vector<DirectoryEntry> entries;
    int error = 0;  // errno when the directory could not be opened or read; entries is then empty
    bool openFailed = false;  // whether error came from opening it rather than reading it
};

// Decides from an entry's name and kind whether a listing keeps it.
using EntryFilter = std::function<bool(std::string_view name, bool isDirectory)>;

// The entries of directory that keep accepts, hidden ones included; unsorted. An entry is looked
// up only where the directory does not tell its kind (a link, or a file system that does not
// say), so that a folder of a hundred thousand files lists about as fast as its names.
DirectoryListing ListDirectory(const std::string& directory, const EntryFilter& keep);

// What a file dialog shows of an entry besides its name.
struct EntryDetails {
    int64_t size = 0;      // bytes; a link that leads nowhere gives its own
    int64_t modified = 0;  // seconds since the epoch
};

// The details of path, following links; nothing when it cannot be looked up (removed since).
std::optional<EntryDetails> LookUpEntry(const std::string& path);

}  // namespace tv
