/*
 * Moves a box and fades its graphics with separate tweens, and remembers enough to undo a
 * departure. AnimateBackwards collects its tweens in `leaving`; ComeBack kills them and restores
 * `place` before the box is shown again.
 */
#include "Scripts/Utils/CustomTweens/Animations/FadeInFromBottom.h"

#include "Engine/Tweens/Tweens.h"
#include "Scripts/Utils/CustomTweens/SizeUtils.h"

using namespace Engine;

void FadeInFromBottom::Describe(Type<FadeInFromBottom>& type) {
    type.Extends<AnimateObject>()
        .Field("deltaY", &FadeInFromBottom::deltaY)
        .Field("objectsToFade", &FadeInFromBottom::objectsToFade)
        .Method("AnimateBackwards", &FadeInFromBottom::AnimateBackwards)
        .Method("FadeOutAllObjs", &FadeInFromBottom::FadeOutAllObjs)
        .Method("SetInFinalState", &FadeInFromBottom::SetInFinalState);
}

void FadeInFromBottom::Animate() {
    ComeBack();
    Transform& transform = GetTransform();
    place = transform.Transform::LocalPosition();
    const Vec3 end = transform.Position();
    // With a `deltaY` of -100 on a screen 960 pixels high, the box starts 50 below its end.
    rise = PlayEased(Tweens::Move(transform, end, duration).From(end + Vec3(0, SizeUtils::GetSize(deltaY), 0)));
    FadeTo(1);
}

void FadeInFromBottom::SetInFinalState() {
    ComeBack();
    SetAlpha(1);
}

void FadeInFromBottom::AnimateBackwards() {
    // A box still rising has not reached its place and one already leaving is off it, so in both
    // cases the `place` noted earlier must stay.
    if (leaving.empty() && !rise.IsActive()) place = GetTransform().Transform::LocalPosition();
    leaving.push_back(PlayEased(Tweens::MoveY(GetTransform(), SizeUtils::GetSize(deltaY), duration)));
    std::ranges::copy(FadeTo(0), std::back_inserter(leaving));
}

void FadeInFromBottom::FadeOutAllObjs() {
    FadeTo(0);
}

void FadeInFromBottom::OnCreate() {
    SetAlpha(0);
    if (startOnAwake) Animate();
}

void FadeInFromBottom::SetAlpha(float alpha) {
    for (const auto& graphic : objectsToFade) {
        if (graphic) graphic->color.a = alpha;
    }
}

std::vector<Tween> FadeInFromBottom::FadeTo(float alpha) {
    std::vector<Tween> fades;
    for (const auto& graphic : objectsToFade) {
        if (graphic) fades.push_back(Tweens::Fade(*graphic, alpha, duration).SetDelay(delay));
    }
    return fades;
}

void FadeInFromBottom::ComeBack() {
    if (leaving.empty()) return;
    // Emptying the list also marks the box as back, so a second call returns early and does not
    // move it.
    for (const Tween& tween : std::exchange(leaving, {})) tween.Kill();
    GetTransform().Transform::SetLocalPosition(place);
}
