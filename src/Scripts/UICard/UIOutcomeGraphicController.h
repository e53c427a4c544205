#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// One approach's row in the card popup: framed while it is the chosen one, dimmed otherwise.
class UIOutcomeGraphicController : public Engine::Component {
public:
    static void Describe(Engine::Type<UIOutcomeGraphicController>& type);

    void HighlightOutcome();
    void ResetOutcome();
    void SetAlpha(float alphaVal);

    Ref<SceneObject> outcomeHighlightImageGO;
    Ref<Engine::Image> icon;
    Ref<Engine::MeshText> titleTxt;
    Ref<Engine::MeshText> outcomeTxt;
};
