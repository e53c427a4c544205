#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

// A date and time as the clock on the user's wall shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The system's clocks, which run on whatever the game's time does.
class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime Now() const = 0;
    // Since the system started; it never goes back.
    virtual std::int64_t Milliseconds() const = 0;
};

}  // namespace Engine
