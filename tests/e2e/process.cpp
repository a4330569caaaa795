/*
 * Starts child programs with posix_spawnp, each seeing this process's environment with the given
 * variables put in place of any of the same name. RunTool captures a tool's standard output and
 * error through two pipes it reads together with poll until both close, then reaps the child and
 * reports its status. Process sends a long-running child's output and error to a log file, gives
 * it /dev/null as input and can pass one open descriptor on as descriptor 3. Its status is
 * recorded once, by WaitFor, which polls without blocking. Stop and the destructor send SIGTERM
 * and then, after kPatience, SIGKILL.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tv::e2e {

namespace {

// This process's environment with env's variables set on top.
std::vector<std::string> ChildEnvironment(const Environment& env) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        // A match by name alone: with env {"PATH=/x"}, the inherited PATH entry is dropped and
        // "PATH=/x" is appended at the end.
        for (const auto& set : env) replaced = replaced || set.substr(0, set.find('=')) == name;
        if (!replaced) merged.push_back(variable);
    }
    merged.insert(merged.end(), env.begin(), env.end());
    return merged;
}

// The pointers point into strings, which must outlive the result and not change size; the trailing
// null ends the argv or envp list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Exit 3 gives 3; a child killed by SIGKILL (9) gives 137.
int StatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// posix_spawn's file actions, freed whatever happens.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* Get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

pid_t Spawn(const Args& args, const Environment& env, FileActions& actions) {
    std::vector<std::string> argv = args;
    std::vector<std::string> envp = ChildEnvironment(env);
    pid_t pid = -1;
    // The temporary pointer vectors live until the end of this full expression, which covers the
    // call; posix_spawnp returns its error rather than setting errno.
    const int error = posix_spawnp(&pid, argv.front().c_str(), actions.Get(), nullptr,
                                   Pointers(argv).data(), Pointers(envp).data());
    if (error != 0)
        throw std::runtime_error("cannot start " + args.front() + ": " + std::strerror(error));
    return pid;
}

void ClosePipe(std::array<int, 2>& ends) {
    for (int& fd : ends)
        if (fd >= 0) close(fd), fd = -1;
}

}  // namespace

ToolResult RunTool(const Args& args, const Environment& env) {
    std::array<int, 2> out{-1, -1}, err{-1, -1};
    // Close-on-exec keeps the parent's pipe ends out of the child; the copies dup2 makes on 1 and
    // 2 do not have it, so only those stay open.
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0) {
        ClosePipe(out);
        ClosePipe(err);
        throw std::runtime_error("cannot make a pipe for " + args.front());
    }
    FileActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.Get(), err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    try {
        pid = Spawn(args, env, actions);
    } catch (...) {
        ClosePipe(out);
        ClosePipe(err);
        throw;
    }
    // Without closing the parent's write ends, read would never see end of file and the loop would
    // not end.
    close(out[1]);
    close(err[1]);
    ToolResult result;
    // Both pipes are read together, so that neither fills up while the other is waited on.
    std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    std::array<std::string*, 2> into{&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = StatusOf(status);
    return result;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "";
    size_t start = 0;
    // The <= lets a trailing empty entry be tried: "/usr/bin:" checks "/usr/bin/prog" and then
    // "/prog".
    while (start <= directories.size()) {
        const size_t end = std::min(directories.find(':', start), directories.size());
        const std::string file = directories.substr(start, end - start) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

Process::Process(const Args& args, const Environment& env, const std::string& logPath,
                 std::optional<int> inheritedFd) {
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in order, so the log is open on descriptor 1 before descriptor 2 is made a
    // copy of it.
    posix_spawn_file_actions_adddup2(actions.Get(), STDOUT_FILENO, STDERR_FILENO);
    // dup2 onto itself would leave the descriptor closed on exec: pass a copy from elsewhere.
    int copy = -1;
    // The copy, at 10 or above, is close-on-exec, so the child keeps only descriptor 3; if fcntl
    // fails, 3 itself is passed.
    if (inheritedFd == 3) copy = fcntl(3, F_DUPFD_CLOEXEC, 10);
    if (inheritedFd)
        posix_spawn_file_actions_adddup2(actions.Get(), copy >= 0 ? copy : *inheritedFd, 3);
    try {
        pid_ = Spawn(args, env, actions);
    } catch (...) {
        if (copy >= 0) close(copy);
        throw;
    }
    if (copy >= 0) close(copy);
}

Process::~Process() {
    Stop();
}

std::optional<int> Process::WaitFor(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!status_) {
        int status = 0;
        // WNOHANG returns 0 while the child runs; a bound of zero gives a single check.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            status_ = StatusOf(status);
        } else if (done < 0 && errno != EINTR) {
            status_ = 128 + SIGKILL;  // not ours to wait for any more: count it as gone
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

void Process::Stop() {
    if (status_) return;
    kill(pid_, SIGTERM);
    // WaitFor returns a value only once the process has ended.
    if (WaitFor(kPatience)) return;
    kill(pid_, SIGKILL);
    WaitFor(kPatience);
}

void Process::Signal(int signal) const {
    // Once a status is recorded the pid has been reaped and may belong to another process, so no
    // signal is sent.
    if (!status_) kill(pid_, signal);
}

}  // namespace tv::e2e
