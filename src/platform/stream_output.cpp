/*
 * Writes a list of buffers to fd_ completely. Each writev call takes at most IOV_MAX pieces;
 * pieces it finished are dropped from the span, and a partly written one is advanced in place, so
 * the caller's iovec array is changed. EINTR retries, while EPIPE and other failures throw.
 */
#include "stream_output.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tv {

void StreamOutput::Write(std::span<iovec> pieces) {
    while (!pieces.empty()) {
        const int count = static_cast<int>(std::min<size_t>(pieces.size(), IOV_MAX));
        const ssize_t written = writev(fd_, pieces.data(), count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EPIPE) throw EStreamClosed();
        if (written < 0) throw EWriteError();
        auto left = static_cast<size_t>(written);
        while (!pieces.empty() && pieces.front().iov_len <= left) {
            left -= pieces.front().iov_len;
            pieces = pieces.subspan(1);
        }
        if (left > 0) {
            pieces.front().iov_base = static_cast<char*>(pieces.front().iov_base) + left;
            pieces.front().iov_len -= left;
        } else if (written == 0 && !pieces.empty()) {
            throw EWriteError();  // nothing written and no error: the stream takes no more
        }
    }
}

}  // namespace tv
