#pragma once

#include <optional>

#include "Scripts/UIBuff/BuffData.h"
#include "Scripts/UIChoice/UIChoiceCard.h"

// Shows one offer of the buff panel.
class UIBuffCard : public UIChoiceCard {
public:
    static void Describe(Engine::Type<UIBuffCard>& type);
    // The interface label that names an approach.
    static std::string LabelId(StatType stat);

    void Inject(Orvik::Localization::UIManager& manager) { uiManager = &manager; }

    void SetBuff(const BuffData& buff);
    void UpdateUI();
    const std::optional<BuffData>& GetBuff() const { return buffData; }
    int GetIndex() const { return Object().SiblingIndex(); }

    // These two are never translated.
    Ref<Engine::MeshText> costStatText;
    Ref<Engine::MeshText> obtainStatText;
    // The gain in the player's language. Either may be unset.
    Ref<Engine::MeshText> gainNumber;
    Ref<Engine::MeshText> gainName;
    Ref<Engine::Image> cardImage;
    std::shared_ptr<Engine::Sprite> trickerySprite;
    std::shared_ptr<Engine::Sprite> fearSprite;
    std::shared_ptr<Engine::Sprite> chatSprite;

private:
    std::optional<BuffData> buffData;
    Orvik::Localization::UIManager* uiManager = nullptr;
};
