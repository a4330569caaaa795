// A library to load into a whole program with LD_PRELOAD: every pwritev waits a while before it
// writes, as on a slow disk, so that an export takes seconds however few of its bytes are
// written (black stretches are not written at all) and a test can interrupt it part-way.
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

using PwritevFunction = ssize_t (*)(int, const iovec*, int, off_t);

constexpr useconds_t kWait = 100'000;

}  // namespace

extern "C" ssize_t pwritev(int fd, const iovec* pieces, int count, off_t offset) {
    static const auto real = reinterpret_cast<PwritevFunction>(dlsym(RTLD_NEXT, "pwritev"));
    usleep(kWait);
    return real(fd, pieces, count, offset);
}
