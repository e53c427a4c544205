/*
 * Turns a press or drag along a track into a number and anchors the fill and the handle to show
 * it. OnDrag converts the pointer to a share of the track, and SetValue limits, stores, shows and
 * raises the result. OnEnable brings a loaded value into range without raising the event.
 */
#include "Engine/Ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Widget>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    // A track of no width can give 0 / 0; Allowed would turn that NaN into minValue.
    if (std::isnan(wanted)) return;
    wanted = Allowed(wanted);
    if (wanted == value) return;
    value = wanted;
    ShowValue();
    onValueChanged.Raise(wanted);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsPressed()) return;
    const Ref<RectTransform>& moving = handle ? handle : fill;
    // Anchors are fractions of the parent, so the parent is the track to measure.
    const RectTransform& track = moving ? moving->Object().Parent()->GetRectTransform() : GetRectTransform();
    const Rect rect = track.LocalRect();
    const float share = (track.ToLocal(Vec3(event.position, 0)).x - rect.min.x) / rect.size.x;
    // A share beyond the track is limited later: 1.2 on a range of 0 to 10 gives 12, and Allowed
    // makes it 10.
    SetValue(std::lerp(minValue, maxValue, share));
}

void Slider::OnEnable() {
    Widget::OnEnable();
    value = Allowed(value);
    ShowValue();
}

float Slider::Allowed(float wanted) const {
    return std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
}

void Slider::ShowValue() const {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Engine
