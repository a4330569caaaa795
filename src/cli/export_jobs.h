// Exporting several maps at the same time: a fixed number of threads, each taking the next map
// in the order given until none is left.
#pragma once

#include <cstddef>
#include <functional>

namespace tv::cli {

// The number of processors this process may run on (its affinity mask), 1 at least.
unsigned ProcessorCount();

// Calls work(index) once for each index from 0 to count - 1, on up to jobs threads at a time (the
// calling one among them), taking the indexes in order. work must not throw. The other threads
// keep SIGINT, SIGTERM and SIGHUP blocked, so that a signal is handled on the calling thread.
void RunAtOnce(size_t count, unsigned jobs, const std::function<void(size_t index)>& work);

}  // namespace tv::cli
