// Paths as the picture dialogs move through folders: the system's bytes, joined, cleaned and
// climbed by their text, as a file dialog shows them; ".." takes away the name before it, or,
// after a symbolic link, leads where the system's ".." leads.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// An absolute path without "." and "..", repeated or trailing separators: "//a/./b/../c/" is
// "/a/c"; ".." at the root stays at the root. ".." after a symbolic link is the parent of the
// folder the link leads to, as the system takes it: with "/maps/link" leading to "/data/town",
// "/maps/link/../x" is "/data/x". A link not followed by ".." stays as it is; in a loop of links
// ".." takes away the name before it.
std::string CleanPath(std::string_view path);

// A listed entry of folder: the name's bytes as they are, nothing in them read as a path.
std::string JoinName(const std::string& folder, std::string_view name);

// Where name leads from folder, cleaned: name itself when it is absolute, the home folder for
// "~" and below it for "~/...", else folder's entry.
std::string Resolve(const std::string& folder, std::string_view name);

// The folder a cleaned path is in; the root for the root.
std::string ParentPath(const std::string& path);

// The last name of a cleaned path; empty for the root.
std::string LastName(const std::string& path);

std::string CurrentFolder();
std::string HomeFolder();

// Whether path is a folder, or a link to one.
bool IsFolder(const std::string& path);

}  // namespace tv
