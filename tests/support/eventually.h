// A wait for a condition, bounded so that a test that would hang fails instead.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tv::test {

// Whether condition came to hold within the bound, looked at every millisecond.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds bound = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace tv::test
