#pragma once

#include "Engine/Ports/Clock.h"

namespace Platform {

// The operating system's wall clock, in its time zone, and its steady clock.
class SystemClock final : public Engine::Clock {
public:
    Engine::LocalTime Now() const override;
    std::int64_t Milliseconds() const override;
};

}  // namespace Platform
