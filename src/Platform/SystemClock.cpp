/*
 * Reads wall time shifted into the local zone, and a separate steady count for measuring spans.
 */
#include "Platform/SystemClock.h"

#include <ctime>

namespace Platform {

using namespace std::chrono;

Engine::LocalTime SystemClock::Now() const {
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    // With an offset of 3600 seconds, 12:00 UTC becomes 13:00; daylight saving is included.
    return Engine::LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::int64_t SystemClock::Milliseconds() const {
    return floor<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace Platform
