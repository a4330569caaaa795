// The programs an end-to-end test runs: tools run to completion with their output captured, and
// long-running processes (the X server, the window manager, the program under test) that end when
// their owner does, whatever happened.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tv::e2e {

// How long a window, a file or a picture on screen may take to appear, or a process to end: bounds,
// not delays, for a loaded machine (a window manager starved by other work may take tens of
// seconds to show or frame a window while other builds share the processors) and the sanitizer
// build.
inline constexpr std::chrono::seconds kPatience{120};

using Args = std::vector<std::string>;
// Variables set for a child on top of this process's environment, as "NAME=value".
using Environment = std::vector<std::string>;

struct ToolResult {
    int status = 0;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

// Runs a program found on PATH to completion.
ToolResult RunTool(const Args& args, const Environment& env = {});

// Whether PATH holds a program of this name.
bool OnPath(const std::string& program);

class Process {
  public:
    // Starts a program found on PATH (or named by its path) with its standard output and error
    // appended to logPath. inheritedFd, when given, is open in the child as file descriptor 3.
    Process(const Args& args, const Environment& env, const std::string& logPath,
            std::optional<int> inheritedFd = std::nullopt);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Stops the process when it is still running.
    ~Process();

    // Waits up to bound for the process to end; its exit status (128 + the signal that ended
    // it) once it has ended.
    std::optional<int> WaitFor(std::chrono::milliseconds bound);

    // Asks the process to end (SIGTERM), then ends it (SIGKILL) when it has not ended soon after.
    void Stop();

    // Sends signal to the process, as a terminal or the system would.
    void Signal(int signal) const;
    // The process id, to look at the process in /proc.
    pid_t Id() const { return pid_; }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace tv::e2e
