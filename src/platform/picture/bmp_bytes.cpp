/*
 * Read serves a range from the held start bytes when the range lies wholly inside them. Otherwise
 * it reads the range with pread into the caller's scratch buffer, which each later Read may
 * overwrite or resize.
 */
#include "bmp_bytes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/errors.h"

namespace tv {

std::span<const uint8_t> BmpBytes::Read(size_t offset, size_t count) {
    if (offset >= size_ || count == 0) return {};
    count = std::min(count, size_ - offset);
    if (count <= start_.size() && offset <= start_.size() - count)
        return start_.subspan(offset, count);
    if (scratch_->size() < count) scratch_->resize(count);
    size_t got = 0;
    while (got < count) {
        const ssize_t read =
            pread(fd_, scratch_->data() + got, count - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) throw EReadError();
        if (read == 0) break;  // the file shrank since it was measured: what it holds is all
        got += static_cast<size_t>(read);
    }
    return {scratch_->data(), got};
}

}  // namespace tv
