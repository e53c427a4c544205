/*
 * Writes a bar's numbers and scales its fill to match. The fill is computed from the stored
 * maximum, so set a new maximum before the value.
 */
#include "Scripts/UIManager/UIBarController.h"

#include "Engine/Ui/Label.h"

using namespace Engine;

void UIBarController::Describe(Type<UIBarController>& type) {
    type.Field("maxValTxt", &UIBarController::maxValTxt)
        .Field("currentValTxt", &UIBarController::currentValTxt)
        .Field("barObj", &UIBarController::barObj)
        .Field("maxVal", &UIBarController::maxVal)
        .Field("currentVal", &UIBarController::currentVal)
        .Method("DecreasePoints", &UIBarController::DecreasePoints);
}

void UIBarController::SetValue(int val) {
    currentVal = val;
    currentValTxt->text = fmt::format("{}/", val);
    // Dividing by a zero maximum is avoided by showing an empty bar. With 7 of 10 the fill is
    // scaled to 0.7 of its width.
    const float share = maxVal == 0 ? 0 : static_cast<float>(val) / static_cast<float>(maxVal);
    barObj->GetTransform().SetLocalScale({share, 1, 1});
}

void UIBarController::SetMaxValue(int val) {
    maxVal = val;
    maxValTxt->text = std::to_string(val);
}
