#include "bmp_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "bmp_fault.h"
#include "bmp_format.h"
#include "bmp_header.h"
#include "bmp_palette.h"
#include "bmp_rle.h"
#include "bmp_rows.h"
#include "errors.h"

namespace tv {

namespace {

// A picture we accept needs at most kMaxBmpPixels at 32 bits; 1 MiB more covers any sane headers,
// table and gap. Reading no further keeps a huge file named .bmp from filling memory.
constexpr size_t kMaxFileBytes = kMaxBmpPixels * 4 + (size_t{1} << 20);

class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(fd_); }
    int Fd() const { return fd_; }

  private:
    int fd_;
};

// Reads the file at path, up to limit bytes, into buffer. Returns the file's size as Load sees it.
size_t ReadFile(const std::string& path, std::vector<uint8_t>& buffer,
                size_t limit = kMaxFileBytes) {
    // Without O_NONBLOCK, opening a named pipe listed as a tile would wait for a writer forever.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EFOpenError(path, errno);
    const OpenFile file(fd);
    struct stat status {};
    if (fstat(file.Fd(), &status) != 0) throw EFOpenError(path, errno);
    if (S_ISDIR(status.st_mode)) throw EFOpenError(path, EISDIR);
    // A pipe, socket or device may never end or may block a read: only files hold pictures.
    if (!S_ISREG(status.st_mode)) throw EFOpenError(path, "Not a regular file");

    const size_t size =
        std::min(static_cast<size_t>(std::max<off_t>(status.st_size, 0)), kMaxFileBytes);
    buffer.resize(std::min(size, limit));
    size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t count = read(file.Fd(), buffer.data() + got, buffer.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw EReadError();
        if (count == 0) break;  // the file shrank since fstat: decode what it holds
        got += static_cast<size_t>(count);
    }
    buffer.resize(got);
    return size;
}

}  // namespace

void BmpReader::Load(const std::string& path, Bitmap& bitmap) {
    ReadFile(path, buffer_);
    Decode(buffer_, bitmap);
}

BmpProbe BmpReader::Probe(const std::string& path) {
    std::vector<uint8_t> headers;
    BmpProbe probe;
    probe.fileBytes = ReadFile(path, headers, kMaxBmpHeadersBytes);
    if (headers.empty()) return probe;
    BmpLayout layout;
    if (const BmpFault fault = ReadBmpLayout(headers, probe.fileBytes, layout);
        fault != BmpFault::kNone)
        ThrowBmpFault(fault);
    probe.width = layout.width;
    probe.height = layout.height;
    return probe;
}

void BmpReader::Decode(std::span<const uint8_t> file, Bitmap& bitmap) {
    if (file.empty()) {
        bitmap.Reset(0, 0);
        return;
    }
    BmpLayout layout;
    if (const BmpFault fault = ReadBmpLayout(file, layout); fault != BmpFault::kNone)
        ThrowBmpFault(fault);

    bitmap.Reset(layout.width, layout.height);
    BmpPalette palette;
    ReadBmpPalette(file, layout, palette);
    if (layout.compression == bmp::kBiRle8 || layout.compression == bmp::kBiRle4)
        DecodeBmpRle(file, layout, palette, bitmap);
    else
        DecodeBmpRows(file, layout, palette, bitmap);
}

}  // namespace tv
