/*
 * Lets the player choose an approach by clicking its box. SetupAttackTypeButtons arms the buttons
 * and starts a routine that pulses the boxes in turn; a click reaches AttackTypeSelected, which
 * stores the type, ends the pulsing, colours the frame and tells the listeners. ResetAttackEffects
 * clears the handlers, colours, pulses and malus, but leaves CurrentSelectedType as it was.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/Utils/CustomTweens/Animations/PulseObject.h"

using namespace Engine;

namespace {

constexpr Color ChosenFrame{1, 0, 0, 1};

}  // namespace

std::array<UIPlayerManager::Approach, 3> UIPlayerManager::Approaches() const {
    return {{{'T', deceptionBox, deceptionButton, deceptionContainerImage},
             {'F', fearBox, fearButton, fearContainerImage},
             {'C', chatBox, chatButton, chatContainerImage}}};
}

void UIPlayerManager::AddListenerOnSelectedAttackType(const Tracked* owner, std::function<void(char)> callback) {
    OnSelectedAttackType.AddListener(owner, std::move(callback));
}

void UIPlayerManager::SetupAttackTypeButtons(bool active) {
    // Stopping first keeps a second call from leaving two pulse routines running side by side.
    StopAllHighlighting();
    for (const Approach& approach : Approaches()) {
        approach.button->interactable = active;
        if (!active) continue;
        approach.button->onClick.RemoveAllListeners();
        // The type is copied into the handler because the approach belongs to a temporary array
        // that is gone by the time of the click.
        approach.button->onClick.AddListener(this, [this, type = approach.type] { AttackTypeSelected(type); });
    }
    if (active) highlightRoutine = StartRoutine(HighlightStatsInOrder());
}

Routine UIPlayerManager::HighlightStatsInOrder() {
    const auto approaches = Approaches();
    while (true) {
        for (const Approach& approach : approaches) {
            const auto pulse = approach.box->Get<PulseObject>();
            pulse->Animate();
            // With the default times each box takes 1.4 + 0.5 = 1.9 s, so a full round lasts 5.7
            // s. The loop has no end of its own; StopAllHighlighting stops it.
            co_await Seconds(animationDuration);
            pulse->Stop();
            co_await Seconds(animationDelay);
        }
    }
}

void UIPlayerManager::StopAllHighlighting() {
    StopRoutine(std::exchange(highlightRoutine, nullptr));
    // The routine may have been stopped between Animate and Stop, so the boxes are brought to rest
    // here.
    for (const Approach& approach : Approaches()) {
        if (const auto pulse = approach.box->Get<PulseObject>()) pulse->Stop();
    }
}

void UIPlayerManager::AttackTypeSelected(char type) {
    Log::Info("Tipo selezionato: {0}", type);
    CurrentSelectedType = type;
    StopAllHighlighting();
    ApplyGlowEffectTo(type);
    OnSelectedAttackType.Raise(type);
}

void UIPlayerManager::ApplyGlowEffectTo(char type) {
    // A type that matches no approach, such as the 0 from ClearGlowEffects, turns all the frames
    // white.
    for (const Approach& approach : Approaches()) approach.frame->color = approach.type == type ? ChosenFrame : White;
}

void UIPlayerManager::ResetAttackEffects() {
    for (const Approach& approach : Approaches()) approach.button->onClick.RemoveAllListeners();
    ClearGlowEffects();
    StopAllHighlighting();
    SetMalusValue(0);
}

void UIPlayerManager::SetMalusValue(int malus) {
    Log::Info("Setting malus value: {0}", malus);
    // Only a negative malus is shown: -2 displays "-2", while 0 hides the box.
    malusBox->SetActive(malus < 0);
    malusTxt->text = malus < 0 ? std::to_string(malus) : "";
}
