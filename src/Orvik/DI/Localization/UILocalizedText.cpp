/*
 * Writes the translation of a key into the object's legacy text, again when the key or the format
 * provider changes.
 */
#include "Orvik/DI/Localization/UILocalizedText.h"

#include "Engine/Ui/Label.h"
#include "Orvik/Localization/LocalizationManager.h"

using namespace Engine;

namespace Orvik::DI::Localization {

void UILocalizedText::Describe(Type<UILocalizedText>& type) {
    type.Field("_key", &UILocalizedText::_key)
        .Method("SetKey", &UILocalizedText::SetKey)
        .Method("Localize", &UILocalizedText::Localize)
        .Inject(&UILocalizedText::Inject);
}

void UILocalizedText::SetKey(const std::string& value) {
    if (value == _key) return;
    _key = value;
    Localize();
}

Ref<LegacyText> UILocalizedText::UiText() {
    // Looked up on first use and then kept; while none is found, each call looks again.
    if (!_uiText) _uiText = Object().Get<LegacyText>();
    return _uiText;
}

void UILocalizedText::Localize() {
    // The call to UiText() also fills _uiText, which is used directly below.
    if (!Manager() || !UiText()) return;
    const auto provider = FormatProvider();
    _uiText->text = provider ? Manager()->GetFormatted(_key, provider->Provide()) : Manager()->Get(_key);
}

}  // namespace Orvik::DI::Localization
