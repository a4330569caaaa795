#include "bmp_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "bmp_bytes.h"
#include "bmp_fault.h"
#include "bmp_format.h"
#include "bmp_rle.h"
#include "bmp_rows.h"
#include "platform/errors.h"

namespace tv {

namespace {

// The first read of a file: a tile's whole file (6 to 8 KiB) in one read, and headers of any
// file. What lies beyond is read only when the pixels asked for need it.
constexpr size_t kStartBytes = size_t{64} << 10;

// Closes a descriptor when it goes.
class ScopedFd {
  public:
    explicit ScopedFd(int fd) : fd_(fd) {}
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;
    ~ScopedFd() { close(fd_); }

  private:
    int fd_;
};

// Opens path for reading; returns the descriptor and stores the file's size in size.
int OpenRegularFile(const std::string& path, size_t& size) {
    // Without O_NONBLOCK, opening a named pipe listed as a tile would wait for a writer forever.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EFOpenError(path, errno);
    struct stat status {};
    int fault = fstat(fd, &status) != 0 ? errno : 0;
    if (fault == 0 && S_ISDIR(status.st_mode)) fault = EISDIR;
    if (fault != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        // A pipe, socket or device may never end or may block a read: only files hold pictures.
        if (fault == 0) throw EFOpenError(path, "Not a regular file");
        throw EFOpenError(path, fault);
    }
    size = static_cast<size_t>(std::max<off_t>(status.st_size, 0));
    return fd;
}

// Reads the first bytes of the file fd of size bytes, up to limit, into buffer. Returns the
// file's size as the read found it: smaller when the file shrank since it was measured.
size_t ReadStart(int fd, size_t size, size_t limit, std::vector<uint8_t>& buffer) {
    buffer.resize(std::min(size, limit));
    size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t count = read(fd, buffer.data() + got, buffer.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw EReadError();
        if (count == 0) break;
        got += static_cast<size_t>(count);
    }
    const bool shrank = got < buffer.size();
    buffer.resize(got);
    return shrank ? got : size;
}

BmpLayout CheckedLayout(std::span<const uint8_t> start, size_t fileSize) {
    BmpLayout layout;
    if (const BmpFault fault = ReadBmpLayout(start, fileSize, layout); fault != BmpFault::kNone)
        ThrowBmpFault(fault);
    return layout;
}

BmpRect Inside(const BmpRect& part, const BmpLayout& layout) {
    const BmpRect inside{std::max(part.left, 0), std::max(part.top, 0),
                         std::min(part.right, layout.width), std::min(part.bottom, layout.height)};
    return inside.Empty() ? BmpRect{} : inside;
}

BmpRect DecodePixels(BmpBytes& bytes, const BmpLayout& layout, const BmpPalette& palette,
                     const BmpRect& part, Bitmap& bitmap) {
    const BmpRect inside = Inside(part, layout);
    bitmap.Reset(inside.right - inside.left, inside.bottom - inside.top);
    if (inside.Empty()) return inside;
    if (layout.compression == bmp::kBiRle8 || layout.compression == bmp::kBiRle4)
        DecodeBmpRle(bytes, layout, palette, inside, bitmap);
    else
        DecodeBmpRows(bytes, layout, palette, inside, bitmap);
    return inside;
}

}  // namespace

BmpPicture::BmpPicture(int fd, size_t fileSize, BmpReader& reader)
    : fd_(fd), fileSize_(fileSize), reader_(reader) {}

BmpPicture::BmpPicture(BmpPicture&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      fileSize_(other.fileSize_),
      reader_(other.reader_),
      layout_(other.layout_),
      palette_(other.palette_) {}

BmpPicture::~BmpPicture() {
    if (fd_ >= 0) close(fd_);
}

BmpRect BmpPicture::Decode(const BmpRect& part, Bitmap& bitmap) {
    BmpBytes bytes(fd_, fileSize_, reader_.start_, reader_.scratch_);
    return DecodePixels(bytes, layout_, palette_, part, bitmap);
}

BmpPicture BmpReader::Open(const std::string& path) {
    size_t size = 0;
    const int fd = OpenRegularFile(path, size);
    BmpPicture picture(fd, size, *this);  // closes the file on every way out
    picture.fileSize_ = ReadStart(fd, size, kStartBytes, start_);
    if (picture.fileSize_ == 0) return picture;  // an empty picture
    picture.layout_ = CheckedLayout(start_, picture.fileSize_);
    ReadBmpPalette(start_, picture.layout_, picture.palette_);
    if (picture.fileSize_ <= start_.size()) {  // all of it is in memory: the file is done with
        close(std::exchange(picture.fd_, -1));
    }
    return picture;
}

void BmpReader::Load(const std::string& path, Bitmap& bitmap) {
    Open(path).Decode(kWholeBmp, bitmap);
}

BmpRect BmpReader::Decode(std::span<const uint8_t> file, const BmpRect& part, Bitmap& bitmap) {
    if (file.empty()) {
        bitmap.Reset(0, 0);
        return {};
    }
    const BmpLayout layout = CheckedLayout(file, file.size());
    BmpPalette palette;
    ReadBmpPalette(file, layout, palette);
    BmpBytes bytes(file);
    return DecodePixels(bytes, layout, palette, part, bitmap);
}

BmpProbe BmpReader::Probe(const std::string& path) {
    BmpProbe probe;
    const int fd = OpenRegularFile(path, probe.fileBytes);
    const ScopedFd closer(fd);
    std::vector<uint8_t> headers;
    probe.fileBytes = ReadStart(fd, probe.fileBytes, kMaxBmpHeadersBytes, headers);
    if (probe.fileBytes == 0) return probe;
    const BmpLayout layout = CheckedLayout(headers, probe.fileBytes);
    probe.width = layout.width;
    probe.height = layout.height;
    return probe;
}

}  // namespace tv
