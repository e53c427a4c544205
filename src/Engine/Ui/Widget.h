#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Engine {

class Graphic;

// The tints by which a widget shows its state. ColorSet{} is the default set.
struct ColorSet {
    static void Describe(Type<ColorSet>& type);

    bool operator==(const ColorSet&) const = default;

    Color normal = White;
    Color highlighted{0.94f, 0.94f, 0.94f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    // For a widget that holds the focus.
    Color selected{0.94f, 0.94f, 0.94f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f;
};

// What all controls share: they can be disabled, and they tint a graphic as the pointer comes, presses and goes.
class Widget : public Component, public HoverHandler, public PressHandler {
public:
    static void Describe(Type<Widget>& type);

    // It is running and interactable, and so are the canvas groups above it.
    bool IsUsable() const;

    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool interactable = true;
    ColorSet colors;
    // What is tinted; by default the graphic on its own object.
    Ref<Graphic> targetGraphic;

protected:
    // A whole click, during all of which the widget was usable.
    virtual void OnClicked() {}
    virtual bool HasFocus() const { return false; }
    bool IsPressed() const { return pressed; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void ShowState(float elapsedSeconds);
    Color StateColor() const;

    Color fadeFrom;
    Color fadeTo;
    float fadeElapsed = 0;
    bool hovered = false;
    bool pressed = false;
    bool mayClick = false;
    // A widget that appears shows its state at once.
    bool justEnabled = true;
};

}  // namespace Engine
