/*
 * Builds a tween that runs a float over the range and, at each step, stores the value in
 * animatedValue and writes it into the label as formatted text.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerNumberText.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Culture.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

void TweenerNumberText::Describe(Type<TweenerNumberText>& type) {
    type.Extends<RangeTweener>().Field("format", &TweenerNumberText::format);
}

Tween TweenerNumberText::CreateTween() {
    LegacyText& label = Own<LegacyText>();
    return Tweens::Value<float>(label, from, to, Duration(), [this, &label](float value) {
        animatedValue = value;
        // Only an exact zero skips the pattern: with "0.00", a value of 0.5 is still formatted by
        // it.
        label.text = Unicode::FormatNumber(value, value == 0 ? "0" : format);
    });
}

}  // namespace Orvik::TweenGroups::Tweeners
