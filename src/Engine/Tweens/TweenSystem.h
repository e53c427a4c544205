#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

// Owns all tweens and advances them in the order they were built, so of two on one value the later shows.
class TweenSystem final : public System {
public:
    static TweenSystem& Current() { return World::Current().Use<TweenSystem>(); }

    // Without `show` it is a sequence.
    Tween Add(const Tracked& target, float seconds, std::function<void(float)> show);
    void Kill(const Tracked& target);
    int LiveCount() const;

    void Run(Phase phase) override;

private:
    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace Engine
