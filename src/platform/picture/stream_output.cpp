/*
 * Loops writev over the pieces until all are out, trimming them after each partial write and
 * turning EPIPE into EStreamClosed.
 */
#include "stream_output.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "written_pieces.h"

namespace tv {

void StreamOutput::Write(std::span<iovec> pieces) {
    while (!pieces.empty()) {
        // One writev call takes at most IOV_MAX pieces, so the rest wait for later passes.
        const int count = static_cast<int>(std::min<size_t>(pieces.size(), IOV_MAX));
        const ssize_t written = writev(fd_, pieces.data(), count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EPIPE) throw EStreamClosed();
        if (written < 0) throw EWriteError();
        // Moves the span past the written bytes, so the next call resumes mid-piece.
        DropWritten(pieces, static_cast<size_t>(written));
        // Nothing written and no error: the stream takes no more.
        if (written == 0 && !pieces.empty()) throw EWriteError();
    }
}

}  // namespace tv
