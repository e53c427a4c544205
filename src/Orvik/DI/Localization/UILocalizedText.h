#pragma once

#include <string>

#include "Orvik/Localization/FormattedLocalizedBehaviour.h"

namespace Engine {
class LegacyText;
}

namespace Orvik::DI::Localization {

// Keeps the general translation of a key in the legacy text of its object.
class UILocalizedText : public Orvik::Localization::FormattedLocalizedBehaviour {
public:
    static void Describe(Engine::Type<UILocalizedText>& type);

    void Inject(Orvik::Localization::LocalizationManager& localizationManager) { SetManager(&localizationManager); }

    const std::string& Key() const { return _key; }
    // Rewrites the label even while the object is inactive.
    void SetKey(const std::string& value);
    Ref<Engine::LegacyText> UiText();

    void Localize() override;

private:
    std::string _key;
    Ref<Engine::LegacyText> _uiText;
};

using UILocalizedTextEvent = Event<Ref<UILocalizedText>>;

}  // namespace Orvik::DI::Localization
