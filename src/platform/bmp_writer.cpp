#include "bmp_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "bmp_format.h"
#include "errors.h"

namespace tv {

namespace {

constexpr uint64_t kBytesPerPixel = 4;
// The pixels follow the two headers directly: no masks, no colour table.
constexpr size_t kHeadersSize = bmp::kFileHeaderSize + bmp::kInfoHeaderSize;
// bfSize is 32 bits, so headers and pixels together must stay below 4 GiB.
constexpr uint64_t kMaxPixels = (UINT32_MAX - kHeadersSize) / kBytesPerPixel;

std::string SizeText(int64_t width, int64_t height) {
    return "A picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

void PutU16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* at, uint32_t value) {
    PutU16(at, value);
    PutU16(at + 2, value >> 16);
}

std::array<uint8_t, kHeadersSize> Headers(int width, int height) {
    const auto imageSize = static_cast<uint32_t>(kBytesPerPixel * static_cast<uint64_t>(width) *
                                                 static_cast<uint64_t>(height));
    std::array<uint8_t, kHeadersSize> headers{};  // every field not set below is 0
    headers[0] = 'B';                             // bfType
    headers[1] = 'M';
    PutU32(&headers[2], kHeadersSize + imageSize);        // bfSize
    PutU32(&headers[10], kHeadersSize);                   // bfOffBits
    PutU32(&headers[14], bmp::kInfoHeaderSize);           // biSize
    PutU32(&headers[18], static_cast<uint32_t>(width));   // biWidth
    PutU32(&headers[22], static_cast<uint32_t>(height));  // biHeight > 0: rows stored bottom-up
    PutU16(&headers[26], 1);                              // biPlanes
    PutU16(&headers[28], 32);                             // biBitCount; biCompression BI_RGB (0)
    PutU32(&headers[34], imageSize);                      // biSizeImage
    return headers;
}

// path with every symbolic link at its end followed, as far as they lead: the file that a
// write to path would change. Links that loop are left as they are, for the rename to report.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::string link(4096, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<size_t>(length) == link.size()) return path;
        link.resize(static_cast<size_t>(length));
        const std::filesystem::path next(link);
        path =
            next.is_absolute() ? link : (std::filesystem::path(path).parent_path() / next).string();
    }
    return path;
}

// Makes the rename that has just replaced a file in directory survive a crash.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd =
        open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the picture is in place; only its durability is left to the system
    fsync(fd);
    close(fd);
}

// Creates ".<name>.XXXXXX" beside path. Our own names with O_EXCL rather than mkstemp, so the
// picture gets the usual permissions (0666 less the umask) instead of mkstemp's 0600.
int CreateTempBeside(const std::string& path, std::string& tempPath) {
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::filesystem::path target(path);
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string prefix(".");
    prefix += target.filename().string();
    prefix += '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
        tempPath = (target.parent_path() / name).string();
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

void BmpWriter::CheckSize(int64_t width, int64_t height) {
    if (width < 1 || height < 1)
        throw Error(SizeText(width, height) + " is empty and cannot be saved as a BMP file");
    if (width > static_cast<int64_t>(kMaxPixels) || height > static_cast<int64_t>(kMaxPixels) ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels)
        throw Error(SizeText(width, height) + " is too large for a BMP file (at most " +
                    std::to_string(kMaxPixels) + " pixels)");
}

BmpWriter::BmpWriter(std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {
    CheckSize(width_, height_);
    target_ = FollowLinks(path_);
    fd_ = CreateTempBeside(target_, tempPath_);
    if (fd_ < 0) {
        const int reason = errno;
        tempPath_.clear();
        throw EFCreateError(path_, reason);
    }
    try {
        const auto headers = Headers(width_, height_);
        WriteAt(headers.data(), headers.size(), 0);
    } catch (...) {
        close(fd_);
        unlink(tempPath_.c_str());
        throw;
    }
}

BmpWriter::~BmpWriter() {
    if (fd_ >= 0) close(fd_);
    if (!tempPath_.empty()) unlink(tempPath_.c_str());
}

void BmpWriter::WriteRows(int firstRow, const Bitmap& band) {
    if (band.Width() != width_ || firstRow < 0 || band.Height() > height_ - firstRow)
        throw std::invalid_argument("BmpWriter::WriteRows: the band does not fit the picture");
    const size_t stride = kBytesPerPixel * static_cast<size_t>(width_);
    fileRows_.resize(stride * static_cast<size_t>(band.Height()));
    uint8_t* out = fileRows_.data();
    // The file holds rows bottom-up; each pixel as blue, green, red and a 0 byte.
    for (int y = band.Height() - 1; y >= 0; --y) {
        const uint32_t* row = band.Row(y);
        for (int x = 0; x < width_; ++x, out += kBytesPerPixel) {
            out[0] = static_cast<uint8_t>(row[x]);
            out[1] = static_cast<uint8_t>(row[x] >> 8);
            out[2] = static_cast<uint8_t>(row[x] >> 16);
            out[3] = 0;
        }
    }
    const int rowsBelow = height_ - (firstRow + band.Height());
    WriteAt(fileRows_.data(), fileRows_.size(),
            kHeadersSize + stride * static_cast<size_t>(rowsBelow));
}

void BmpWriter::Commit() {
    // Full length, so that rows no band covered read as black rather than as a short file.
    const uint64_t fileSize = kHeadersSize + kBytesPerPixel * static_cast<uint64_t>(width_) *
                                                 static_cast<uint64_t>(height_);
    if (ftruncate(fd_, static_cast<off_t>(fileSize)) != 0) throw EWriteError();
    // A file replaced keeps its permissions, rather than those a new file gets.
    struct stat existing {};
    if (stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        fchmod(fd_, existing.st_mode & 07777) != 0)
        throw EFCreateError(path_, errno);
    if (fsync(fd_) != 0) throw EWriteError();
    if (close(std::exchange(fd_, -1)) != 0) throw EWriteError();
    if (rename(tempPath_.c_str(), target_.c_str()) != 0) throw EFCreateError(path_, errno);
    tempPath_.clear();
    SyncDirectory(std::filesystem::path(target_).parent_path());
}

void BmpWriter::WriteAt(const uint8_t* bytes, size_t count, uint64_t offset) const {
    while (count > 0) {
        const ssize_t written = pwrite(fd_, bytes, count, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw EWriteError();
        bytes += written;
        count -= static_cast<size_t>(written);
        offset += static_cast<uint64_t>(written);
    }
}

void WriteBmp(const std::string& path, const Bitmap& picture) {
    BmpWriter writer(path, picture.Width(), picture.Height());
    writer.WriteRows(0, picture);
    writer.Commit();
}

}  // namespace tv
