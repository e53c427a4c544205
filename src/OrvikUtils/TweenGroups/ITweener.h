#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Orvik::TweenGroups {

class ITweener;

using TweenerEvent = Event<Ref<ITweener>>;

// An animation that tween groups can play.
class ITweener {
public:
    virtual ~ITweener() = default;

    // On every play request that is carried out.
    virtual TweenerEvent& onPlay() = 0;
    // When a play starts the animation or turns it round.
    virtual TweenerEvent& onBegin() = 0;
    // At the end of its direction.
    virtual TweenerEvent& onFinish() = 0;
    virtual TweenerEvent& onPrematureStop() = 0;

    virtual SceneObject& gameObject() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool value) = 0;
    virtual const std::string& TweenGroup() const = 0;

    virtual bool IsFinishedForward() const = 0;
    virtual bool IsFinishedBackwards() const = 0;
    // Also while it waits for a delayed start.
    virtual bool IsPlaying() const = 0;
    // Of the current or last play. Asking may make the tweener build its animation.
    virtual bool IsForward() = 0;

    virtual void Play(bool forward) = 0;
    // Jumps to the end of that direction.
    virtual void Complete(bool forward, bool invokeEvent) = 0;
    // Jumps to the far end first.
    virtual void Restart(bool forward) = 0;
    // Takes over the other's settings.
    virtual void Copy(const ITweener& other) = 0;
};

}  // namespace Orvik::TweenGroups
