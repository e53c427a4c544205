/*
 * Passes each operation on a handle to the timeline behind it. The handle holds a weak pointer, so
 * a call first goes through Lock and does nothing if that gives null. The shared pointer from Lock
 * lives until the call returns, which keeps the timeline in memory even if a callback kills the
 * tween meanwhile. Setters return a copy of the handle for chaining.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Data/Reader.h"
#include "Engine/Tweens/Timeline.h"
#include "Engine/Tweens/TweenSystem.h"

namespace Engine {

// A killed timeline can still be locked until TweenSystem drops it at the end of its run, so the
// pointer alone does not prove that the tween is alive.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto locked = timeline.lock();
    return locked && locked->IsActive() ? locked : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto self = Lock()) self->ease = [ease](float time) { return Evaluate(ease, time); };
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // The closure holds its own copy of the curve, so the caller's may go away while the tween
    // runs.
    if (const auto self = Lock()) self->ease = [curve](float time) { return curve.Evaluate(time); };
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto self = Lock()) self->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (const auto self = Lock()) {
        self->loops = count == 0 ? 1 : count;
        self->loopMode = mode;
    }
    return *this;
}

Tween Tween::SetAutoKill(bool value) const {
    if (const auto self = Lock()) self->autoKill = value;
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    // On a dead tween the callback is dropped, not called late.
    if (const auto self = Lock()) self->onComplete.AddListener(owner, std::move(callback));
    return *this;
}

Tween Tween::OnRewind(const Tracked* owner, std::function<void()> callback) const {
    if (const auto self = Lock()) self->onRewind.AddListener(owner, std::move(callback));
    return *this;
}

Tween Tween::OnKill(const Tracked* owner, std::function<void()> callback) const {
    if (const auto self = Lock()) self->onKill.AddListener(owner, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    if (const auto self = Lock()) self->Pause();
}

void Tween::PlayForward() const {
    if (const auto self = Lock()) self->Play(true);
}

void Tween::PlayBackwards() const {
    if (const auto self = Lock()) self->Play(false);
}

void Tween::Complete() const {
    if (const auto self = Lock()) self->Complete();
}

void Tween::Rewind() const {
    if (const auto self = Lock()) self->Rewind();
}

void Tween::Kill() const {
    if (const auto self = Lock()) self->Kill();
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto self = Lock();
    return self && self->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto self = Lock();
    return self && self->IsComplete();
}

bool Tween::IsBackwards() const {
    const auto self = Lock();
    return self && self->IsBackwards();
}

bool Tween::HasPlayedOnce() const {
    const auto self = Lock();
    return self && self->HasPlayedOnce();
}

float Tween::FullPosition() const {
    const auto self = Lock();
    // 0 means either a tween at its start or a dead handle; IsActive tells them apart.
    return self ? static_cast<float>(self->Position()) : 0;
}

Wait Tween::ToWait() const {
    // Both tests are needed: a tween that is killed on completion answers false to IsComplete from
    // then on, and a routine would wait for it forever. An empty handle ends the wait at once.
    return Wait([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

Sequence::Sequence(const Tracked& target) : Tween(TweenSystem::Current().Add(target, 0, {})) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // Lock is protected, so calling it on a plain Tween takes the friendship declared there. It
    // gives null for a dead or empty tween, and that null is passed on.
    if (const auto self = Lock()) self->Append(tween.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto self = Lock()) self->Join(tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto self = Lock()) self->AppendInterval(seconds);
    return *this;
}

void ReadValue(const Reader& reader, LoopMode& value) {
    value = reader.Choose<LoopMode>({{"Restart", LoopMode::Restart}, {"BackAndForth", LoopMode::BackAndForth}});
}

}  // namespace Engine
