// Writing pieces of memory with writev or pwritev, which may write fewer bytes than asked.
#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <span>

namespace tv {

// Drops from the front of pieces the written bytes: whole pieces (empty ones too), then the
// start of the piece written in part.
inline void DropWritten(std::span<iovec>& pieces, size_t written) {
    while (!pieces.empty() && pieces.front().iov_len <= written) {
        written -= pieces.front().iov_len;
        pieces = pieces.subspan(1);
    }
    if (written > 0) {
        pieces.front().iov_base = static_cast<char*>(pieces.front().iov_base) + written;
        pieces.front().iov_len -= written;
    }
}

}  // namespace tv
