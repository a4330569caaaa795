// Replaces a web page and the folder of files beside it whole or not at all: the folder is filled
// under a temporary name in the page's directory, the page's text goes in last, and both take
// their places only at Commit, the folder first.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "signal_cleanup.h"

namespace tv {

// The page at path is replaced as ReplacingFile replaces a file, with its refusals (links, a
// target that is not a regular file, one of readOnlyFiles); its folder is "<name>_files" beside
// the page, <name> being the page's name, links followed, without its extension. An existing
// folder of that name is replaced whole; one that is a link or no folder, or one that holds
// readOnlyFiles, is refused, and so is a folder name longer than the file system takes. Until
// Commit has put both in place, the page and the folder are as they were and nothing is beside
// them, also when SIGINT, SIGTERM or SIGHUP ends the process (see signal_cleanup.h).
class ReplacingPage {
  public:
    // Throws EFCreateError naming path for each refusal and when the temporary folder cannot be
    // made. readOnlyFiles must outlive the ReplacingPage, which looks at them again at Commit.
    ReplacingPage(std::string path, std::span<const std::string> readOnlyFiles = {});
    ReplacingPage(const ReplacingPage&) = delete;
    ReplacingPage& operator=(const ReplacingPage&) = delete;
    ~ReplacingPage();

    // The folder's name, as the page refers to the files in it.
    const std::string& FolderName() const { return folderName_; }
    // The temporary folder, open: files and folders go in with openat and mkdirat.
    int Folder() const { return folder_; }

    // Writes page as the page's text, flushes everything to disk, looks at the targets again,
    // and puts the folder then the page in place; an old folder is removed once both are.
    // Throws EWriteError when a file cannot be written, EFCreateError naming path for a refusal
    // or when the folder or the page cannot take its place: both are then as they were.
    void Commit(std::string_view page);

  private:
    // Looks at the folder's name beside the page: whether an old folder is there to replace.
    void CheckFolder();
    void RemoveTemporary();

    std::string path_;  // as the caller names it, for messages
    std::span<const std::string> readOnlyFiles_;
    std::string name_;        // the page's name in its directory, links followed
    std::string folderName_;  // "<name>_files"
    int directory_ = -1;      // the page's directory
    int folder_ = -1;         // the temporary folder
    std::string tempName_;    // its name in the directory
    bool folderExists_ = false;
    CleanupList::Entry* cleanup_ = nullptr;  // the signal handler's entry for the folder
};

}  // namespace tv
