/*
 * Spreads indexes over threads that each draw the next one from a shared atomic counter, with the
 * caller working as one of them. Helper threads are created while the termination signals are
 * blocked, so those signals reach the calling thread.
 */
#include "export_jobs.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

namespace tv::cli {

unsigned ProcessorCount() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunAtOnce(size_t count, unsigned jobs, const std::function<void(size_t index)>& work) {
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    // The caller is one of the workers: count 3 with jobs 8 gives 3 - 1 = 2 helpers, and count 0
    // gives none.
    const size_t helpers = std::min<size_t>(std::max(jobs, 1u), count) - std::min<size_t>(count, 1);
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    {
        // A new thread starts with its creator's signal mask.
        sigset_t cleanup, previous;
        sigemptyset(&cleanup);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&cleanup, signal);
        pthread_sigmask(SIG_BLOCK, &cleanup, &previous);
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(worker);
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    // On return the jthreads are destroyed and joined, so every index is done before RunAtOnce
    // returns.
    worker();
}

}  // namespace tv::cli
