/*
 * Keeps one value in memory with the time it was stored, and judges its age only when it is read,
 * so nothing is removed on expiry.
 */
#pragma once

#include <chrono>
#include <optional>
#include <utility>

#include "Engine/Core/World.h"
#include "Engine/Ports/Clock.h"
#include "OrvikUtils/Cache/ICache.h"

namespace Orvik::Cache {

// A value that expires a number of hours after it was stored, by the local clock.
template <class T>
class TimedCache final : public ICache<T> {
public:
    explicit TimedCache(float keepCacheHours) : keepCacheHours(keepCacheHours) {}

    T Get(T defvalue, bool ignoreExpired) const override {
        // With no time set, nothing was ever stored and `cached` is only a default value, so even
        // ignoreExpired must not give it out.
        if (!cacheTime) return defvalue;
        const Hours age = Now() - *cacheTime;
        // The limit is inclusive and may be a fraction: with 1.5 hours, an age of 90 minutes still
        // passes. An expired value stays in `cached` for a later call with ignoreExpired.
        return ignoreExpired || age.count() <= keepCacheHours ? cached : defvalue;
    }

    void Cache(T element) override {
        cached = std::move(element);
        cacheTime = Now();
    }

private:
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;

    static Engine::LocalTime Now() { return Engine::Port<Engine::Clock>().Now(); }

    float keepCacheHours;
    T cached{};
    std::optional<Engine::LocalTime> cacheTime;
};

}  // namespace Orvik::Cache
