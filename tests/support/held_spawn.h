// Starts a program with libraries preloaded into it, such as the one that holds its writes
// (held_write_preload.cpp) until a file goes away, for the tests that signal a program mid-write.
#pragma once

#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace tv::test {

// Spawns args[0] with args, this process's environment, preloads (a LD_PRELOAD list) and the
// variable TESSAVIEW_HOLD_WRITES set to hold; the program's process, or -1 when it could not start.
// The sanitizer runtime wants to be loaded first: it is told that the preloaded libraries come
// before it.
inline pid_t SpawnHeld(std::vector<std::string> args, const std::string& preloads,
                       const std::string& hold) {
    std::vector<std::string> env;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("LD_PRELOAD=") && !text.starts_with("ASAN_OPTIONS="))
            env.emplace_back(text);
    }
    env.push_back("LD_PRELOAD=" + preloads);
    env.push_back("TESSAVIEW_HOLD_WRITES=" + hold);
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(args), envp = pointers(env);
    pid_t program = 0;
    if (posix_spawn(&program, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return program;
}

}  // namespace tv::test
