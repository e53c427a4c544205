#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Orvik::Localization {
class UIManager;
}

// Writes an interface label into the mesh text of its object, once: it does not follow a later change of language.
class TextUiTranslator : public Engine::Component {
public:
    static void Describe(Engine::Type<TextUiTranslator>& type);

    void Inject(Orvik::Localization::UIManager& uiManager) { uiLocManager = &uiManager; }

    std::string key;

protected:
    void OnCreate() override;

private:
    Orvik::Localization::UIManager* uiLocManager = nullptr;
};
