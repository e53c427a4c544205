#include "Orvik/DI/Localization/UILocalizedText.h"

#include "Engine/Ui/Label.h"
#include "Orvik/Localization/LocalizationManager.h"

using namespace Engine;

namespace Orvik::DI::Localization {

void UILocalizedText::Describe(Type<UILocalizedText>& type) {
    type.Field("key", &UILocalizedText::key).Inject(&UILocalizedText::Inject);
}

void UILocalizedText::SetKey(const std::string& value) {
    if (value == key) return;
    key = value;
    Localize();
}

Ref<LegacyText> UILocalizedText::UiText() {
    if (!uiText) uiText = Object().Get<LegacyText>();
    return uiText;
}

void UILocalizedText::Localize() {
    if (!Manager() || !UiText()) return;
    const auto provider = FormatProvider();
    uiText->text = provider ? Manager()->GetFormatted(key, provider->Provide()) : Manager()->Get(key);
}

}  // namespace Orvik::DI::Localization
