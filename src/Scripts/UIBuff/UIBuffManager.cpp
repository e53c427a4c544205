/*
 * Fills the three cards with trades, checks a tapped card against the player's points and applies
 * the trade that ends up selected. AssignBuffs hands the data to the cards, and the cost labels
 * are then read back from them. A tap leads through OnCardClick to Select or Refuse in the base
 * panel, and StatsUpdate later reads the base's selectedCard to change the player's points.
 */
#include "Scripts/UIBuff/UIBuffManager.h"

#include <algorithm>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Label.h"
#include "Scripts/UIManager/UIPlayerManager.h"

using namespace Engine;

void UIBuffManager::Describe(Type<UIBuffManager>& type) {
    type.Extends<UIChoicePanel>()
        .Field("buffCard1", &UIBuffManager::buffCard1)
        .Field("buffCard2", &UIBuffManager::buffCard2)
        .Field("buffCard3", &UIBuffManager::buffCard3)
        .Field("closeButton", &UIBuffManager::closeButton)
        .Field("txtMalus1", &UIBuffManager::txtMalus1)
        .Field("txtMalus2", &UIBuffManager::txtMalus2)
        .Field("txtMalus3", &UIBuffManager::txtMalus3)
        .Field("numberMalus1", &UIBuffManager::numberMalus1)
        .Field("numberMalus2", &UIBuffManager::numberMalus2)
        .Field("numberMalus3", &UIBuffManager::numberMalus3)
        .Field("titleBuffText", &UIBuffManager::titleBuffText)
        .Field("buffTitleID", &UIBuffManager::buffTitleID)
        .Method("OnCardClick", &UIBuffManager::OnCardClick)
        .Method("StatsUpdate", &UIBuffManager::StatsUpdate)
        .Method("FadeInBuffCards", &UIBuffManager::FadeInBuffCards)
        .Method("FadeOutBuffCards", &UIBuffManager::FadeOutBuffCards);
}

void UIBuffManager::OnCreate() {
    // The three cards must be set by now, as CanvasGroupOf dereferences them. The groups are kept
    // because the base panel's fades ask for them each time through CardCanvasGroups.
    buffCard1CanvasGroup = CanvasGroupOf(buffCard1);
    buffCard2CanvasGroup = CanvasGroupOf(buffCard2);
    buffCard3CanvasGroup = CanvasGroupOf(buffCard3);
}

void UIBuffManager::ShowTexts() {
    titleBuffText->text = Text(buffTitleID);
}

void UIBuffManager::AssignBuffs(const std::vector<BuffData>& buffs) {
    // A short list is refused whole, so the cards keep what they showed before. Entries after the
    // third are ignored.
    if (buffs.size() < Cards().size()) {
        return Log::Error("[UIBuffManager] Lista di BuffData non valida o con meno di 3 elementi!");
    }
    buffCard1->SetBuff(buffs[0]);
    buffCard2->SetBuff(buffs[1]);
    buffCard3->SetBuff(buffs[2]);
    // Must follow the SetBuff calls, since the labels take their data from the cards and not from
    // the list.
    UpdateMalusLabels();
}

void UIBuffManager::UpdateMalusLabels() {
    UpdateSingleMalusLabel(buffCard1, txtMalus1, numberMalus1);
    UpdateSingleMalusLabel(buffCard2, txtMalus2, numberMalus2);
    UpdateSingleMalusLabel(buffCard3, txtMalus3, numberMalus3);
}

void UIBuffManager::UpdateSingleMalusLabel(const Ref<UIBuffCard>& card, const Ref<MeshText>& txtMalus,
                                           const Ref<MeshText>& numberMalus) const {
    if (!card || !txtMalus || !numberMalus) return;
    const BuffData buff = card->GetBuff().value_or(BuffData{});
    // Of equal costs, the first is shown.
    const StatType dearest = std::ranges::min({StatType::Dialogo, StatType::Paura, StatType::Inganno}, {},
                                              [&](StatType stat) { return buff.Get(stat); });
    // The smallest change is the highest cost: of 0, -1 and 2 it is -1, shown as "-1" beside the
    // approach's name. When no change is negative, both labels are emptied.
    const int change = buff.Get(dearest);
    txtMalus->text = change < 0 ? Text(UIBuffCard::LabelId(dearest)) : "";
    numberMalus->text = change < 0 ? std::to_string(change) : "";
}

void UIBuffManager::OnCardClick(const Ref<UIBuffCard>& card) {
    if (!card) return;
    const std::optional<BuffData>& buff = card->GetBuff();
    if (!buff) return Log::Warning("Clicked card has no BuffData associated.");
    Log::Info("Clicked buff card n\uFFFD {0}", card->GetIndex());
    // The points are compared here, at the moment of the tap; StatsUpdate does not compare them
    // again. A refused card leaves an earlier selection as it was.
    if (CanAffordBuff(*buff, uiPlayer->tPoints, uiPlayer->fPoints, uiPlayer->cPoints)) {
        Select(card);
    } else {
        Refuse(card, "Non puoi permetterti questo buff!");
    }
}

bool UIBuffManager::CanAffordBuff(const BuffData& buff, int currentT, int currentF, int currentC) {
    // A gain or a zero passes whatever the points are. A change of -1 needs at least 1 point, so 0
    // points fail because 0 >= 1 is false.
    const auto covers = [](int points, int change) { return change >= 0 || points >= -change; };
    return covers(currentT, buff.ingannoChange) && covers(currentF, buff.pauraChange) &&
           covers(currentC, buff.dialogoChange);
}

std::optional<BuffData> UIBuffManager::GetSelectedBuff() const {
    // The base keeps the selection as a UIChoiceCard, so it is cast back to reach its trade.
    const auto card = selectedCard.As<UIBuffCard>();
    if (!card) {
        Log::Warning("Nessuna carta selezionata.");
        return std::nullopt;
    }
    if (!card->GetBuff()) Log::Warning("Buff selezionato non valido.");
    return card->GetBuff();
}

void UIBuffManager::StatsUpdate() {
    Log::Info("StatsUpdate chiamato in UIBuffManager");
    const std::optional<BuffData> buff = GetSelectedBuff();
    // Covers both a missing selection and a selected card without a trade; the points stay
    // untouched in either case.
    if (!buff) return Log::Warning("[UIBuffManager] Nessun buff selezionato!");
    Log::Info("[UIBuffManager] Buff selezionato: {0}, {1}, {2}", buff->dialogoChange, buff->pauraChange,
              buff->ingannoChange);
    // The order is Dialogo, Paura, Inganno, the reverse of the parameters of CanAffordBuff.
    uiPlayer->UpdateStats(buff->dialogoChange, buff->pauraChange, buff->ingannoChange);
}
