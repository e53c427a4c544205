/*
 * Builds tweens by wrapping access to a value in a show function, which takes the share of the way
 * covered and is handed to TweenSystem. A ValueTween keeps its getter, setter, start and end in a
 * Span that the show function owns; the handle refers to it only weakly, so the span goes when the
 * timeline does. RotateBy and ShakeRotation need no From and keep their state inside a mutable
 * lambda instead.
 */
#include "Engine/Tweens/Tweens.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/TweenSystem.h"

namespace Engine {
namespace {

// Mostly a shake of the head, with enough roll to read on a flat canvas.
const Vec3 ShakeAxis = glm::normalize(Vec3(0, 1, 0.3f));

// A share outside 0 to 1 carries on past the ends: from 2 to 10, 0.25 gives 4 and 1.25 gives 12.
template <class T>
T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

// Chosen over the template for Quat, whose components cannot be mixed one by one without
// distorting the turn.
Quat Mix(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

// T is deduced from the getter, the setter and the end alike, so all three must agree exactly. The
// target is bound by plain pointer, which holds because it is also the target that the tween dies
// with.
template <class T, class Target>
ValueTween<T> Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float seconds) {
    return {target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds};
}

// Leaves the other two components of the vector to others.
ValueTween<float> Axis(Transform& transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                       float Vec3::*axis, float end, float seconds) {
    const auto getAxis = [&transform, get, axis] { return (transform.*get)().*axis; };
    // Reads the vector afresh at each step, so tweens of different axes can run together: at (1,
    // 5, 0), setting x to 3 writes (3, 5, 0), with whatever y another tween has just set.
    const auto setAxis = [&transform, get, set, axis](float value) {
        Vec3 vector = (transform.*get)();
        vector.*axis = value;
        (transform.*set)(vector);
    };
    return {transform, getAxis, setAxis, end, seconds};
}

}  // namespace

template <class T>
struct ValueTween<T>::Span {
    void Show(float share) {
        // Read once and kept, so later passes and backward play use the same start. A span without
        // a getter must be given its start by From before the first Show, as Tweens::Value does.
        if (!start) start = get();
        // The end is met exactly, whatever the rounding.
        set(share == 1 ? end : Mix(*start, end, share));
    }

    Getter get;
    Setter set;
    T end;
    std::optional<T> start;
};

template <class T>
ValueTween<T>::ValueTween(const Tracked& target, Getter get, Setter set, T end, float seconds)
    : ValueTween(target, std::make_shared<Span>(Span{std::move(get), std::move(set), end}), seconds) {}

// The bound copy of the shared pointer is what keeps the span alive once construction is over.
template <class T>
ValueTween<T>::ValueTween(const Tracked& target, const std::shared_ptr<Span>& span, float seconds)
    : Tween(TweenSystem::Current().Add(target, seconds, std::bind_front(&Span::Show, span))), span(span) {}

template <class T>
Tween ValueTween<T>::From(T start) const {
    // The value is set now, so it shows during a delay too. On a running tween the next step mixes
    // from the new start: with an end of 10, a start of 4 shows 7 at half way.
    if (const auto locked = span.lock(); locked && IsActive()) {
        locked->start = start;
        locked->set(start);
    }
    return *this;
}

// The template's members are defined in this file, so a ValueTween of any other type fails to link
// until it is listed here.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Quat>;
template class ValueTween<Color>;

ValueTween<Vec3> Tweens::Move(Transform& transform, Vec3 position, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

ValueTween<float> Tweens::MoveX(Transform& transform, float x, float seconds) {
    return Axis(transform, &Transform::Position, &Transform::SetPosition, &Vec3::x, x, seconds);
}

ValueTween<float> Tweens::MoveY(Transform& transform, float y, float seconds) {
    return Axis(transform, &Transform::Position, &Transform::SetPosition, &Vec3::y, y, seconds);
}

ValueTween<Vec3> Tweens::MoveLocal(Transform& transform, Vec3 position, float seconds) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

ValueTween<float> Tweens::MoveLocalX(Transform& transform, float x, float seconds) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::x, x, seconds);
}

ValueTween<float> Tweens::MoveLocalY(Transform& transform, float y, float seconds) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vec3::y, y, seconds);
}

ValueTween<Vec2> Tweens::MoveAnchored(RectTransform& rect, Vec2 position, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

ValueTween<Vec3> Tweens::Scale(Transform& transform, Vec3 scale, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

ValueTween<float> Tweens::ScaleY(Transform& transform, float y, float seconds) {
    return Axis(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vec3::y, y, seconds);
}

ValueTween<Quat> Tweens::Rotate(Transform& transform, Quat rotation, float seconds) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

ValueTween<Quat> Tweens::RotateLocal(Transform& transform, Quat rotation, float seconds) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

// Scales the angles before making a quaternion of them, so whole turns survive: 720 degrees at a
// share of 0.25 is a turn of 180. Mixing two quaternions would lose them, as a full turn ends
// where it began.
Tween Tweens::RotateBy(Transform& transform, Vec3 degrees, float seconds) {
    const auto show = [&transform, degrees, start = std::optional<Quat>()](float share) mutable {
        if (!start) start = transform.LocalRotation();
        transform.SetLocalRotation(*start * FromEuler(degrees * share));
    };
    return TweenSystem::Current().Add(transform, seconds, show);
}

Tween Tweens::ShakeRotation(Transform& transform, float seconds, float degrees, int vibrato) {
    // A whole number of half waves, and at least one to each side: a vibrato of 10 over 0.5
    // seconds gives 5, over 0.1 seconds 2 instead of 1.
    const float swings = std::max(2.f, std::round(static_cast<float>(vibrato) * seconds));
    const auto show = [&transform, degrees, swings, shown = 0.f](float share) mutable {
        // The sine swings while the factor before it fades to 0. With 10 degrees and 5 swings, a
        // share of 0.1 gives 10 * 0.9 * 1 = 9 degrees.
        const float angle = glm::radians(degrees) * (1 - share) * std::sin(std::numbers::pi_v<float> * swings * share);
        // Turns only by the change since the last step, so other changes to the rotation are kept.
        // The steps add up to the final angle, 0; a shake killed midway leaves its last angle in
        // place.
        const Quat step = glm::angleAxis(angle - std::exchange(shown, angle), ShakeAxis);
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * step));
    };
    // Any other ease would bunch the swings together at one end.
    return TweenSystem::Current().Add(transform, seconds, show).SetEase(Ease::Linear);
}

void Tweens::Kill(const Tracked& target) {
    TweenSystem::Current().Kill(target);
}

int Tweens::LiveCount() {
    return TweenSystem::Current().LiveCount();
}

}  // namespace Engine
