/*
 * Moves a picture down and back up in an endless series of dips, once Animate has recorded where
 * it rests.
 */
#include "Scripts/Dialogue/CharacterFloater.h"

#include <cmath>
#include <numbers>

using namespace Engine;

namespace {

constexpr float DipsPerDuration = 0.3f;

}  // namespace

void CharacterFloater::Describe(Type<CharacterFloater>& type) {
    type.NeedsRect()
        .Field("duration", &CharacterFloater::duration)
        .Field("delta", &CharacterFloater::delta)
        .Method("Animate", &CharacterFloater::Animate);
}

void CharacterFloater::Animate() {
    // The picture's place at this call becomes the top of each dip, so call it when the picture is
    // at rest.
    timePassed = 0;
    origX = GetRectTransform().AnchoredPosition().x;
    origY = GetTransform().LocalPosition().y;
    isAnimating = true;
}

void CharacterFloater::OnFrame() {
    // A duration of 0 would divide by zero below.
    if (!isAnimating || duration == 0) return;
    timePassed += Time::Delta();
    // With a duration of 3 and a delta.y of 20, one dip takes 10 seconds and is 20 deep at second
    // 5. The absolute value keeps the motion below the start.
    const float phase = timePassed * DipsPerDuration * std::numbers::pi_v<float> / duration;
    GetTransform().SetLocalPosition({origX, origY - std::abs(delta.y * std::sin(phase)), 0});
}
