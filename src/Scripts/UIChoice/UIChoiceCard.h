#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// One of the cards of a UIChoicePanel. Its object carries a button.
class UIChoiceCard : public Engine::Component {
public:
    static void Describe(Engine::Type<UIChoiceCard>& type) {
        type.Field("highlightBorder", &UIChoiceCard::highlightBorder);
    }

    void Highlight(bool active) {
        if (highlightBorder) highlightBorder->SetActive(active);
    }

    Ref<SceneObject> highlightBorder;
};
