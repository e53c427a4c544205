#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Widget.h"

namespace Engine {

// Picks a number by the position of a handle along a horizontal track.
class Slider final : public Widget, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    // Keeps it within the range, and raises onValueChanged when that changes it.
    void SetValue(float wanted);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Each is anchored within its parent, which stands for the whole range.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

private:
    void OnEnable() override;
    float Allowed(float wanted) const;
    void ShowValue() const;

    float value = 0;
};

}  // namespace Engine
