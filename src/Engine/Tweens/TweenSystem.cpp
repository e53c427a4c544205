#include "Engine/Tweens/TweenSystem.h"

#include <algorithm>

#include "Engine/Core/Globals.h"
#include "Engine/Tweens/Timeline.h"

namespace Engine {
namespace {

// A sequence owns and drives the tweens that it has taken over.
bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsActive() && !timeline->IsNested();
}

}  // namespace

Tween TweenSystem::Add(const Tracked& target, float seconds, std::function<void(float)> show) {
    return Tween(timelines.emplace_back(std::make_shared<Timeline>(target, seconds, std::move(show))));
}

// Here and in Run, what callbacks add to the list is left for next time.
void TweenSystem::Kill(const Tracked& target) {
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        if (RunsByItself(timelines[index]) && timelines[index]->Animates(target)) timelines[index]->Kill();
    }
}

int TweenSystem::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(timelines, RunsByItself));
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        Timeline& timeline = *timelines[index];
        if (timeline.IsNested()) continue;
        if (timeline.IsActive()) {
            timeline.Advance(Time::Delta());
        } else {
            timeline.Kill();
        }
    }
    std::erase_if(timelines, std::not_fn(RunsByItself));
}

}  // namespace Engine
