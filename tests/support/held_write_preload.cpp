// A library to load into a whole program with LD_PRELOAD: every pwritev and writev waits while the
// file that TESSAVIEW_HOLD_WRITES names exists, so that a test can hold exports at their first
// write, each with its temporary file made, for as long as it needs and no longer.
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using PwritevFunction = ssize_t (*)(int, const iovec*, int, off_t);
using WritevFunction = ssize_t (*)(int, const iovec*, int);

constexpr useconds_t kPoll = 10'000;

void WaitAtGate() {
    static const char* const gate = std::getenv("TESSAVIEW_HOLD_WRITES");
    while (gate != nullptr && access(gate, F_OK) == 0) usleep(kPoll);
}

}  // namespace

extern "C" ssize_t writev(int fd, const iovec* pieces, int count) {
    static const auto real = reinterpret_cast<WritevFunction>(dlsym(RTLD_NEXT, "writev"));
    WaitAtGate();
    return real(fd, pieces, count);
}

extern "C" ssize_t pwritev(int fd, const iovec* pieces, int count, off_t offset) {
    static const auto real = reinterpret_cast<PwritevFunction>(dlsym(RTLD_NEXT, "pwritev"));
    WaitAtGate();
    return real(fd, pieces, count, offset);
}
