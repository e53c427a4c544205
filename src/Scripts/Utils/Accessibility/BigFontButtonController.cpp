/*
 * Opens the big-font reader with the texts of two scene objects, by writing them into the reader's
 * template and then instantiating it.
 */
#include "Scripts/Utils/Accessibility/BigFontButtonController.h"

#include "Engine/Scenes/Template.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"
#include "Scripts/Utils/Accessibility/BigFontCanvasController.h"

using namespace Engine;
using namespace Accessibility;

void BigFontButtonController::Describe(Type<BigFontButtonController>& type) {
    type.Field("titleObj", &BigFontButtonController::titleObj)
        .Field("bodyObj", &BigFontButtonController::bodyObj)
        .Method("OnBigFontButtonClicked", &BigFontButtonController::OnBigFontButtonClicked);
}

void BigFontButtonController::OnStart() {
    if (!IsOn(BigFontKey)) Object().SetActive(false);
}

void BigFontButtonController::OnBigFontButtonClicked() const {
    const auto reader = Assets().Load<Template>("Prefabs/BigFontCanvas");
    // The copy takes the texts over from the template.
    const auto controller = reader->Root().Get<BigFontCanvasController>();
    // Both texts are set on each click, with an empty one for an absent object, so an earlier
    // click's text does not linger.
    controller->SetTitleText(GetTextFromObj(titleObj));
    controller->SetBodyText(GetTextFromObj(bodyObj));
    reader->Instantiate();
}

std::string BigFontButtonController::GetTextFromObj(const Ref<SceneObject>& obj) const {
    if (!obj) return "";
    // Tries the mesh label first without a warning; only an object with neither kind of label is
    // reported, and yields an empty text.
    if (HasComponent<MeshText>(obj)) return obj->Get<MeshText>()->text;
    const auto label = Expect<LegacyText>(*this, obj);
    return label ? label->text : "";
}
