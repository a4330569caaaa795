#include "replacing_page.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "replacing_file.h"

namespace tv {

namespace {

// The page's text in the temporary folder until it takes its place: a name no tile takes.
constexpr const char* kPageInFolder = ".page.html";

// Names the old folder may be moved aside to while the new one takes its place: one of them is
// free (a clash is as likely as six random letters twice).
constexpr int kAsideNames = 8;

// "<name>_files" for a page named "<name>.<extension>".
std::string FolderNameOf(const std::string& pageName) {
    const size_t dot = pageName.find_last_of('.');
    return (dot == std::string::npos || dot == 0 ? pageName : pageName.substr(0, dot)) + "_files";
}

// Whether the folder (by its status) is directory or one of the folders above it.
bool Holds(const struct stat& folder, const std::string& directory) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(directory.c_str(), nullptr),
                                                           &std::free);
    if (!real) return false;
    std::string at = real.get();
    for (;;) {
        struct stat status {};
        if (stat(at.c_str(), &status) == 0 && status.st_dev == folder.st_dev &&
            status.st_ino == folder.st_ino)
            return true;
        if (at == "/") return false;
        at = DirectoryOf(at);
    }
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            EWriteError error;
            error.SetFile(path);
            throw error;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

ReplacingPage::ReplacingPage(std::string path, std::span<const std::string> readOnlyFiles)
    : path_(std::move(path)), readOnlyFiles_(readOnlyFiles) {
    const std::string target = ReplacedTarget(path_, readOnlyFiles_);
    name_ = NameOf(target);
    folderName_ = FolderNameOf(name_);
    if (folderName_.size() > NAME_MAX)
        throw EFCreateError(
            path_, "The name of its folder \"" + folderName_ + "\" would be longer than 255 bytes");
    directory_ = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0) throw EFCreateError(path_, errno);
    try {
        CheckFolder();
        CleanupList& cleanup = ProcessCleanupList();
        CleanupList::Entry& entry = cleanup.Take();
        CleanupList::SetFolder(entry);
        const int error = TryTemporaryNames(folderName_, tempName_, [&](const char* name) {
            if (!CleanupList::SetName(entry, directory_, name)) return ENAMETOOLONG;
            const CleanupSignalsHeld held;
            if (!cleanup.Begin(entry)) AwaitTheEnd();
            const int made = mkdirat(directory_, name, 0700) == 0 ? 0 : errno;
            cleanup.Finish(entry, made == 0);
            return made;
        });
        if (error != 0) {
            cleanup.GiveBack(entry);
            throw EFCreateError(path_, error);
        }
        cleanup_ = &entry;
        folder_ = openat(directory_, tempName_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0) throw EFCreateError(path_, errno);
    } catch (...) {
        RemoveTemporary();
        close(directory_);
        throw;
    }
}

ReplacingPage::~ReplacingPage() {
    RemoveTemporary();
    close(directory_);
}

void ReplacingPage::CheckFolder() {
    struct stat status {};
    folderExists_ = false;
    if (fstatat(directory_, folderName_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        throw EFCreateError(path_, errno);
    }
    const std::string quoted = "\"" + folderName_ + "\"";
    // A link would have the folder it leads to replaced by one beside the page: the page's files
    // are one folder, replaced whole.
    if (S_ISLNK(status.st_mode))
        throw EFCreateError(path_, "Its folder " + quoted + " is a link, not a folder");
    if (!S_ISDIR(status.st_mode))
        throw EFCreateError(path_, "Its folder " + quoted + " is not a folder");
    // The map's tiles are only read: replacing the folder would remove those in it.
    std::string looked;
    for (const std::string& file : readOnlyFiles_) {
        const std::string directory = file.find('/') == std::string::npos ? "." : DirectoryOf(file);
        if (directory == looked) continue;
        looked = directory;
        if (Holds(status, directory))
            throw EFCreateError(path_, "Its folder " + quoted + " holds the tile \"" + file +
                                           "\" of the map being saved");
    }
    folderExists_ = true;
}

void ReplacingPage::RemoveTemporary() {
    if (folder_ >= 0) close(std::exchange(folder_, -1));
    if (cleanup_ == nullptr) return;
    CleanupList& cleanup = ProcessCleanupList();
    {
        const CleanupSignalsHeld held;
        if (!cleanup.Begin(*cleanup_)) AwaitTheEnd();
        RemoveTree(directory_, tempName_.c_str());
        cleanup.Finish(*cleanup_, false);
    }
    cleanup.GiveBack(*std::exchange(cleanup_, nullptr));
}

void ReplacingPage::Commit(std::string_view page) {
    // The page keeps the mode of the page it replaces, as a picture file does.
    struct stat old {};
    const std::string target = ReplacedTarget(path_, readOnlyFiles_);
    const bool pageExists = stat(target.c_str(), &old) == 0;
    const int pageFile = openat(folder_, kPageInFolder, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                pageExists ? 0600 : 0666);
    if (pageFile < 0) throw EFCreateError(path_, errno);
    try {
        WriteAll(pageFile, page, path_);
        if (pageExists && fchmod(pageFile, old.st_mode & 07777) != 0)
            throw EFCreateError(path_, errno);
    } catch (...) {
        close(pageFile);
        throw;
    }
    if (close(pageFile) != 0) {
        EWriteError error;
        error.SetFile(path_);
        throw error;
    }
    // Every tile on disk before the folder takes its place.
    if (syncfs(folder_) != 0) {
        EWriteError error;
        error.SetFile(path_);
        throw error;
    }
    // Looked at again as late as can be: a link made meanwhile, a folder put in the way.
    const std::string now = ReplacedTarget(path_, readOnlyFiles_);
    struct stat nowDirectory {};
    struct stat thenDirectory {};
    if (stat(DirectoryOf(now).c_str(), &nowDirectory) != 0 ||
        fstat(directory_, &thenDirectory) != 0 || NameOf(now) != name_ ||
        nowDirectory.st_dev != thenDirectory.st_dev || nowDirectory.st_ino != thenDirectory.st_ino)
        throw EFCreateError(path_, "It leads elsewhere than when the page was started");
    CheckFolder();
    struct stat oldFolder {};
    const bool keepMode =
        folderExists_ && fstatat(directory_, folderName_.c_str(), &oldFolder, 0) == 0;
    if (fchmod(folder_, keepMode ? oldFolder.st_mode & 07777 : 0777 & ~CurrentUmask()) != 0)
        throw EFCreateError(path_, errno);

    // Made before the step, in which only system calls are made.
    std::vector<std::string> asides;
    for (int i = 0; folderExists_ && i < kAsideNames; ++i) {
        std::string aside;
        TryTemporaryNames(folderName_, aside, [&](const char* name) {
            return std::string_view(name).size() > NAME_MAX ? ENAMETOOLONG : 0;
        });
        asides.push_back(std::move(aside));
    }
    CleanupList& cleanup = ProcessCleanupList();
    int error = 0;
    const char* aside = nullptr;
    {
        // The handler waits for the renames rather than remove a folder under them.
        const CleanupSignalsHeld held;
        if (!cleanup.Begin(*cleanup_)) AwaitTheEnd();
        for (const std::string& name : asides) {
            if (renameat2(directory_, folderName_.c_str(), directory_, name.c_str(),
                          RENAME_NOREPLACE) == 0) {
                aside = name.c_str();
                break;
            }
            error = errno;
            if (error != EEXIST) break;
        }
        if (aside != nullptr) error = 0;
        if (error == 0 && renameat2(directory_, tempName_.c_str(), directory_, folderName_.c_str(),
                                    RENAME_NOREPLACE) != 0) {
            error = errno;
        } else if (error == 0 && renameat(folder_, kPageInFolder, directory_, name_.c_str()) != 0) {
            error = errno;
            renameat(directory_, folderName_.c_str(), directory_, tempName_.c_str());
        }
        if (error != 0 && aside != nullptr) {
            renameat(directory_, aside, directory_, folderName_.c_str());
            aside = nullptr;
        }
        // From here on the entry is the old folder, once both are in place.
        if (error == 0 && aside != nullptr) CleanupList::SetName(*cleanup_, directory_, aside);
        cleanup.Finish(*cleanup_, error != 0 || aside != nullptr);
    }
    if (error != 0) throw EFCreateError(path_, error);
    // The renames survive a crash once the directory is on disk; both are in place either way.
    fsync(directory_);
    if (aside == nullptr) {
        cleanup.GiveBack(*std::exchange(cleanup_, nullptr));
    } else {
        tempName_ = aside;
    }
    RemoveTemporary();
}

}  // namespace tv
