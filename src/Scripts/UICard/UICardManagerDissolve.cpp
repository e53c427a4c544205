/*
 * Dissolves the card by moving the material's cutoff from 0 to 1 while its graphics fade out, and
 * undoes both for the next card. The material must have been applied to the graphics beforehand,
 * because the animation fades only those that carry it.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/UICard/CardShake.h"
#include "Scripts/UICard/UICardManager.h"

using namespace Engine;

namespace {

constexpr const char* Cutoff = "_Cutoff";

}  // namespace

void UICardManager::ResetDissolve() {
    // The material is shared by all the card's graphics, so a single reset serves them all.
    if (dissolveMaterial && dissolveMaterial->HasFloat(Cutoff)) dissolveMaterial->SetFloat(Cutoff, 0);
    for (const auto& graphic : cardObj->GetAllInChildren<Graphic>(Inactive::Include)) graphic->color.a = 1;
}

void UICardManager::ApplyDissolveMaterialToCard() {
    // Inactive children are included, so parts that are switched on later carry the material too.
    for (const auto& graphic : cardObj->GetAllInChildren<Graphic>(Inactive::Include)) {
        graphic->material = dissolveMaterial;
    }
}

void UICardManager::PlayDissolveAnimation(float duration, std::function<void()> onComplete) {
    if (!dissolveMaterial) {
        Log::Warning("DissolveMaterial non assegnato!");
        // The callback still runs, so a caller waiting for the end of the animation is not left
        // hanging.
        return onComplete();
    }
    if (!dissolveMaterial->HasFloat(Cutoff)) {
        Log::Warning("Il materiale non contiene la propriet\uFFFD _Cutoff!");
        return onComplete();
    }

    // The lambda holds its own reference to the material, which therefore lives as long as the
    // tween does.
    const auto setCutoff = [material = dissolveMaterial](float share) { material->SetFloat(Cutoff, share); };
    Tweens::Value<float>(*this, 0, 1, duration, setCutoff)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [onComplete = std::move(onComplete)] {
            Log::Info("Dissolve completato");
            onComplete();
        });
    for (const auto& graphic : cardObj->GetAllInChildren<Graphic>(Inactive::Include)) {
        // Same duration and easing as the cutoff, so both effects end together.
        if (graphic->material == dissolveMaterial) Tweens::Fade(*graphic, 0, duration).SetEase(Ease::InOutQuad);
    }
}

void UICardManager::PlayCardBattleAnim() {
    ShakeCard(cardObj->GetTransform());
}
