#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// How long a test waits for another thread, a process or a server. The slowest of those waits, the game's start in a
// window under the sanitizers, takes 7 s when twice as many tests run as there are cores; a fault then costs this
// much, not the quarter of an hour after which ctest gives up.
inline constexpr std::chrono::seconds Patience{60};

// Asks the condition until it holds, a millisecond apart; the condition may itself take a step, such as a frame or a
// poll. When the deadline comes first, throws an error that names what it waited for, which fails the test.
void WaitUntil(std::chrono::seconds deadline, std::string_view what, const std::function<bool()>& condition);

// How a line of shell ended: its exit status, or -1 for a signal, and what it wrote to its standard output.
struct Ending {
    int status = 0;
    std::string output;
};

// Runs a line of shell to its end, reading its standard output meanwhile. When the deadline comes first, the line and
// all that it started are killed, and the error names the line.
Ending RunShell(std::chrono::seconds deadline, const std::string& line);
