/*
 * Handles the three approach rows of the popup: their brightness, the highlighted one and the
 * outcomes the player has already seen. Outcomes come from the deck, but a row shows only what
 * UpdateOutcome has saved in the settings for that enemy and approach. SetOutCome reads those
 * settings back and also decides whether the rows are visible at all.
 */
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UICard/UIOutcomeGraphicController.h"
#include "Scripts/UIManager/UIPlayerManager.h"

using namespace Engine;

namespace {

constexpr Color DarkImage{0.2f, 0.2f, 0.2f, 1};
constexpr Color DarkText{0.4f, 0.4f, 0.4f, 1};

std::string RememberedOutcome(const std::string& cardName, std::string_view approach) {
    return Settings().GetString(PlayerPrefsManager::EnemyOutcomeKey(cardName, approach), "???");
}

}  // namespace

void UICardManager::SetContainersDarkEach(bool isTdark, bool isFdark, bool isCdark) {
    SetContainerDark(TContainer, isTdark);
    SetContainerDark(FContainer, isFdark);
    SetContainerDark(CContainer, isCdark);
}

void UICardManager::SetContainerDark(const Ref<SceneObject>& container, bool dark) {
    // An unset container is skipped, so the other rows still get their colour.
    if (!container) return;
    for (const auto& image : container->GetAllInChildren<Image>(Inactive::Include)) {
        image->color = dark ? DarkImage : White;
    }
    for (const auto& label : container->GetAllInChildren<MeshText>(Inactive::Include)) {
        label->color = dark ? DarkText : White;
    }
}

void UICardManager::HighlightOutcome(char outcomeTypeKey) {
    // All rows are dimmed first, so at most one ends up highlighted. A key other than C, F or T,
    // such as the 0 of HideOutcomeHighlights, leaves all three dimmed.
    for (const auto& row : {outcomeGraphicC, outcomeGraphicF, outcomeGraphicT}) row->ResetOutcome();
    if (outcomeTypeKey == 'C') outcomeGraphicC->HighlightOutcome();
    if (outcomeTypeKey == 'F') outcomeGraphicF->HighlightOutcome();
    if (outcomeTypeKey == 'T') outcomeGraphicT->HighlightOutcome();
}

void UICardManager::SetOutCome(const std::string& cardName, const std::string& /*outcomeTypeKey*/) {
    // The "outcome C" column stands for all three: if it is empty, the card counts as having no
    // outcomes.
    const bool hasOutcomes = !cardDeckManager->GetCardDeck(cardName, "outcome C").empty();
    if (hasOutcomes) {
        outcomeTxtC->text = RememberedOutcome(cardName, "C");
        outcomeTxtF->text = RememberedOutcome(cardName, "F");
        outcomeTxtT->text = RememberedOutcome(cardName, "T");
    }
    outcomeContainer->SetActive(hasOutcomes);
    if (cardView) {
        // Both branches set position and scale, so a card with outcomes returns to the normal
        // place after one without.
        cardView->SetAnchoredPosition(hasOutcomes ? Vec2(0) : loneCardPosition);
        cardView->SetLocalScale(Vec3(hasOutcomes ? 1 : loneCardScale));
    }
}

void UICardManager::UpdateOutcome(char attackType) {
    if (!UIPlayerManager::IsApproach(attackType)) return Log::Warning("Invalid attack type: {0}", attackType);
    const std::string approach(1, attackType);
    // The space belongs to the column name: for 'C' this asks for "outcome C".
    const std::string outcome = GetCurrentCardOutcomeForValue(" " + approach);
    // An empty outcome is not saved, so one remembered earlier stays.
    if (!outcome.empty()) {
        const std::string key = PlayerPrefsManager::EnemyOutcomeKey(currentCardName, approach);
        Settings().SetString(key, outcome);
        Settings().Save();
        Log::Info("Saved outcome for {}: {}", key, outcome);
    }
    // Reads the settings again, so the row shows the outcome just saved.
    SetOutCome(currentCardName);
}

std::string UICardManager::GetCurrentCardOutcomeForValue(const std::string& val) const {
    return cardDeckManager->GetCardDeck(currentCardName, "outcome" + val);
}
