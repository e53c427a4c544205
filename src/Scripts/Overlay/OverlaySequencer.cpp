/*
 * Paces the taps and arrows of an overlay. A tap locks further taps and schedules stepMethod,
 * after the exit animation if there is one; Advance then unlocks them and either moves to the next
 * row or closes the overlay.
 */
#include "Scripts/Overlay/OverlaySequencer.h"

#include "Engine/Tweens/Tweens.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

namespace {

constexpr float TapLockSeconds = 0.5f;
constexpr float StepSeconds = 0.3f;

constexpr float JumpHeight = 10;
constexpr float JumpSeconds = 0.16f;
constexpr float JumpPauseSeconds = 2;

}  // namespace

void OverlaySequencer::Describe(Type<OverlaySequencer>& type) {
    type.Field("playEntranceAnim", &OverlaySequencer::playEntranceAnim)
        .Field("playExitAnim", &OverlaySequencer::playExitAnim)
        .Field("isAnimating", &OverlaySequencer::isAnimating)
        .Field("isGoNextClickEnable", &OverlaySequencer::isGoNextClickEnable)
        .Method("OnGoOnClick", &OverlaySequencer::OnGoOnClick)
        .Method("EnableGoNextClick", &OverlaySequencer::EnableGoNextClick);
}

void OverlaySequencer::OnEnable() {
    // The method is called by name, so it must stay registered in Describe under this string.
    CallLater("EnableGoNextClick", TapLockSeconds);
    for (const auto& arrow : Arrows()) {
        if (arrow) AnimateArrowJump(arrow->GetTransform());
    }
}

void OverlaySequencer::OnDisable() {
    for (const auto& arrow : Arrows()) {
        if (!arrow) continue;
        Tweens::Kill(arrow->GetTransform());
        // AnimateArrowJump takes the current height as its base: an arrow stopped at 6 in mid-jump
        // would otherwise next jump from 6 to 16.
        arrow->GetTransform().SetLocalPosition(Vec3(0));
    }
}

void OverlaySequencer::AnimateArrowJump(Transform& arrow) {
    Tweens::Kill(arrow);
    const float base = arrow.LocalPosition().y;
    Sequence(arrow)
        .Append(Tweens::MoveLocalY(arrow, base + JumpHeight, JumpSeconds).SetEase(Ease::InOutQuad))
        .Append(Tweens::MoveLocalY(arrow, base, JumpSeconds).SetEase(Ease::InOutQuad))
        .AppendInterval(JumpPauseSeconds)
        .SetLoops(EndlessLoops);
}

void OverlaySequencer::OnGoOnClick() {
    if (!isGoNextClickEnable || isAnimating) return;
    // Stays set until Advance clears it, so the method named by stepMethod has to get there.
    isAnimating = true;
    if (playExitAnim) PlayExit();
    CallLater(stepMethod, playExitAnim ? exitSeconds : StepSeconds);
}

bool OverlaySequencer::Advance(int& row, int rowCount, const Event<>& onEnd) {
    isAnimating = false;
    // With rowCount 3, row 2 becomes 3, and the next call ends the overlay.
    if (row < rowCount) {
        ++row;
        return true;
    }
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxPopClose);
    // Listeners run before the overlay's scene is told to unload.
    onEnd.Raise();
    overlay.Close();
    return false;
}
