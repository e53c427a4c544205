/*
 * Polls a condition against a steady clock, and builds on that to run a line of shell under a
 * deadline. The child writes its standard output into a pipe whose read end never blocks, so a
 * single polled condition both drains the pipe and collects the exit status. Whichever way the
 * wait ends, the child has been reaped and both ends of the pipe are closed when RunShell returns
 * or throws.
 */
#include "Support/Waiting.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

void WaitUntil(std::chrono::seconds deadline, std::string_view what, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The condition comes before the clock, so even a deadline of zero asks it once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            throw std::runtime_error("waited " + std::to_string(deadline.count()) + " s in vain for " +
                                     std::string(what));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Ending RunShell(std::chrono::seconds deadline, const std::string& line) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so that what the line starts is killed with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this process held a write end, read would never report the end of the output.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), "posix_spawn");
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);

    Ending ending;
    bool isRead = false;
    int status = 0;
    const auto hasEnded = [&] {
        std::array<char, 4096> bytes{};
        // A count of 0 means that every writer has closed the pipe; a negative one that nothing
        // has come yet, so the next poll goes on from here. A background process that keeps the
        // output open therefore delays the end.
        for (ssize_t count = 0; !isRead && (count = read(ends[0], bytes.data(), bytes.size())) != 0;) {
            if (count < 0) return false;
            ending.output.append(bytes.data(), static_cast<std::size_t>(count));
        }
        isRead = true;
        // Output can close before the process is gone. Later polls then skip the reading, as
        // isRead stays true.
        return waitpid(child, &status, WNOHANG) == child;
    };
    try {
        WaitUntil(deadline, "the end of: " + line, hasEnded);
    } catch (...) {
        // A negative id addresses the whole group; the waitpid after it keeps the killed child
        // from staying a zombie.
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);
        throw;
    }
    close(ends[0]);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ending;
}
