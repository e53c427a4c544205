/*
 * Slides a rectangle between its place in the scene and a start position offset from it. Every
 * public action first goes through Halt, which makes sure that both positions are known and ends
 * the running slide, so two slides never compete for the rectangle.
 */
#include "Scripts/Utils/Animations/UITweenerPosition.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UITweenerPosition::Describe(Type<UITweenerPosition>& type) {
    type.Extends<TimedUITweener>()
        .NeedsRect()
        .Field("deltaStartPosition", &UITweenerPosition::deltaStartPosition)
        .Method("PlayBackwardsAnimation", &UITweenerPosition::PlayBackwardsAnimation)
        .Method("SetInFinalPosition", &UITweenerPosition::SetInFinalPosition);
}

void UITweenerPosition::PlayAnimation() {
    Halt();
    // Jumps back first, so that a replay covers the whole way again.
    rt->SetAnchoredPosition(Vec2(startPosition));
    SlideTo(finalPosition);
}

void UITweenerPosition::PlayBackwardsAnimation() {
    Halt();
    SlideTo(startPosition);
}

void UITweenerPosition::SetInFinalPosition() {
    Halt();
    rt->SetAnchoredPosition(Vec2(finalPosition));
}

// Only once: on creation, or earlier when the object is played while it is still hidden.
void UITweenerPosition::TakePlacement() {
    // A set `rt` means that the placement is taken. Reading it again would mistake the shifted
    // position for the final one.
    if (rt) return;
    rt = &GetRectTransform();
    finalPosition = Vec3(rt->AnchoredPosition(), 0);
    // A rectangle placed at (100, 50) with a delta of (0, -200) waits at (100, -150).
    startPosition = finalPosition + Vec3(deltaStartPosition, 0);
    rt->SetAnchoredPosition(Vec2(startPosition));
}

void UITweenerPosition::Halt() {
    // Has to come first, since it sets `rt`.
    TakePlacement();
    Tweens::Kill(*rt);
}

void UITweenerPosition::SlideTo(Vec3 position) {
    Tweens::MoveAnchored(*rt, Vec2(position), animationTimeInSeconds).SetDelay(initialDelayInSeconds).SetEase(ease);
}
