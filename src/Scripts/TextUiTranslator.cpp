/*
 * Looks up the interface text for the key on creation and writes it to the label.
 */
#include "Scripts/TextUiTranslator.h"

#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"

using namespace Engine;

void TextUiTranslator::Describe(Type<TextUiTranslator>& type) {
    type.Field("key", &TextUiTranslator::key).Inject(&TextUiTranslator::Inject);
}

void TextUiTranslator::OnCreate() {
    const auto label = Object().Get<MeshText>();
    // Without a label or an injected manager, nothing is written.
    if (label && uiLocManager) label->text = uiLocManager->GetUI(key, "text");
}
