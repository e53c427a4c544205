/*
 * Turns one BuffData into the texts and picture of a card. SetBuff stores the trade and redraws at
 * once; UpdateUI can also be called alone to redraw from the stored trade. The cost and the gain
 * are found by testing each of the three approaches in turn.
 */
#include "Scripts/UIBuff/UIBuffCard.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"

using namespace Engine;

void UIBuffCard::Describe(Type<UIBuffCard>& type) {
    type.Extends<UIChoiceCard>()
        .Inject(&UIBuffCard::Inject)
        .Field("costStatText", &UIBuffCard::costStatText)
        .Field("obtainStatText", &UIBuffCard::obtainStatText)
        .Field("gainNumber", &UIBuffCard::gainNumber)
        .Field("gainName", &UIBuffCard::gainName)
        .Field("cardImage", &UIBuffCard::cardImage)
        .Field("trickerySprite", &UIBuffCard::trickerySprite)
        .Field("fearSprite", &UIBuffCard::fearSprite)
        .Field("chatSprite", &UIBuffCard::chatSprite);
}

std::string UIBuffCard::LabelId(StatType stat) {
    // The order must follow the values of StatType, which index this array; a value beyond the
    // third makes at() throw.
    constexpr std::array Ids{"game_label1", "game_label2", "game_label3"};
    return Ids.at(static_cast<std::size_t>(stat));
}

void UIBuffCard::SetBuff(const BuffData& buff) {
    buffData = buff;
    UpdateUI();
}

void UIBuffCard::UpdateUI() {
    // Cleared first, because the code below writes only what the trade contains and would
    // otherwise leave the previous trade's text standing.
    for (const auto& label : {costStatText, obtainStatText, gainNumber, gainName}) {
        if (label) label->text.clear();
    }
    if (!buffData) return;

    const auto show = [this](StatType stat, std::string_view name, const std::shared_ptr<Sprite>& sprite) {
        const int change = buffData->Get(stat);
        // A change of -1 in Fear gives "1F" here, while a change of 2 gives "+2 Fear" below; a
        // change of 0 writes nothing.
        if (change < 0) costStatText->text = fmt::format("{}{}", -change, name.front());
        if (change <= 0) return;
        obtainStatText->text = fmt::format("+{} {}", change, name);
        if (gainNumber) gainNumber->text = fmt::format("+{}", change);
        if (gainName) gainName->text = uiManager->GetUI(LabelId(stat), "text");
        cardImage->sprite = sprite;
    };
    show(StatType::Inganno, "Trickery", trickerySprite);
    show(StatType::Paura, "Fear", fearSprite);
    show(StatType::Dialogo, "Chat", chatSprite);
}
