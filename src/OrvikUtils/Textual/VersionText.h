#pragma once

#include "Engine/Engine.h"

namespace Engine {
class LegacyText;
}  // namespace Engine

namespace Orvik::Textual {

// Writes the application's version into the label beside it.
class VersionText final : public Engine::Component {
public:
    static void Describe(Engine::Type<VersionText>& type);

    const Ref<Engine::LegacyText>& UIText();
    void Refresh();

    bool log = true;

private:
    void OnCreate() override;

    Ref<Engine::LegacyText> _uiText;
};

}  // namespace Orvik::Textual
