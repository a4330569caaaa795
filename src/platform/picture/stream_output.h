// Bytes written in order to a descriptor the program did not open, such as standard output to a
// pipe: every byte or an error, whatever the system takes per call.
#pragma once

#include <sys/uio.h>

#include <span>

#include "platform/errors.h"

namespace tv {

// The reader at the other end has gone (EPIPE, with SIGPIPE ignored): nothing more can reach it.
class EStreamClosed : public EWriteError {};

class StreamOutput {
  public:
    explicit StreamOutput(int fd) : fd_(fd) {}

    // Writes the pieces one after another; may change them. Retries after a signal and after a
    // partial write. Throws EStreamClosed when the reader has gone, EWriteError on any other
    // failure.
    void Write(std::span<iovec> pieces);

  private:
    int fd_;
};

}  // namespace tv
