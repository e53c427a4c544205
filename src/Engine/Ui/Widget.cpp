/*
 * Tracks hovering, pressing and usability for the controls built on it, and fades the target
 * graphic's tint to the matching color. Pointer handlers only set flags; OnFrame turns them into a
 * tint through ShowState. Derived classes that override OnEnable, OnFrame, OnDisable or
 * OnPointerDown need to call the base version to keep this working.
 */
#include "Engine/Ui/Widget.h"

#include <algorithm>

#include "Engine/Core/Globals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {

void ColorSet::Describe(Type<ColorSet>& type) {
    type.Field("normal", &ColorSet::normal)
        .Field("highlighted", &ColorSet::highlighted)
        .Field("pressed", &ColorSet::pressed)
        .Field("selected", &ColorSet::selected)
        .Field("disabled", &ColorSet::disabled)
        .Field("fadeSeconds", &ColorSet::fadeSeconds);
}

void Widget::Describe(Type<Widget>& type) {
    type.NeedsRect()
        .Field("interactable", &Widget::interactable)
        .Field("colors", &Widget::colors)
        .Field("targetGraphic", &Widget::targetGraphic);
}

bool Widget::IsUsable() const {
    if (!interactable || !IsRunning()) return false;
    // Starts at the widget's own object, so a group there counts too; a disabled group blocks
    // nothing.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Widget::OnPointerDown(const PointerEvent&) {
    pressed = mayClick = IsUsable();
}

void Widget::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Widget::OnPointerClick(const PointerEvent&) {
    // Tests mayClick and not pressed, which OnPointerUp may have cleared by now. OnFrame clears
    // mayClick if the widget becomes unusable during the press, even if it recovers before the
    // release.
    if (std::exchange(mayClick, false) && IsUsable()) OnClicked();
}

void Widget::OnEnable() {
    if (!targetGraphic) targetGraphic = Object().Get<Graphic>();
    justEnabled = true;
    ShowState(0);
}

void Widget::OnFrame() {
    if (pressed && !IsUsable()) pressed = mayClick = false;
    ShowState(Time::Delta());
    justEnabled = false;
}

void Widget::OnDisable() {
    hovered = pressed = mayClick = false;
}

void Widget::ShowState(float elapsedSeconds) {
    if (!targetGraphic) return;
    if (const Color wanted = StateColor(); wanted != fadeTo) {
        // Starts from the tint on show, so a change in the middle of a fade does not jump.
        fadeFrom = targetGraphic->tint;
        fadeTo = wanted;
        fadeElapsed = 0;
    }
    fadeElapsed = justEnabled ? colors.fadeSeconds : std::min(fadeElapsed + elapsedSeconds, colors.fadeSeconds);
    // With fadeSeconds at 0 this is false, which also avoids the division by zero below.
    const bool fading = fadeElapsed < colors.fadeSeconds;
    targetGraphic->tint = fading ? Mix(fadeFrom, fadeTo, fadeElapsed / colors.fadeSeconds) : fadeTo;
}

Color Widget::StateColor() const {
    if (!IsUsable()) return colors.disabled;
    // A press dragged off the widget no longer shows as pressed, though it is still held.
    if (pressed && hovered) return colors.pressed;
    if (HasFocus()) return colors.selected;
    return hovered ? colors.highlighted : colors.normal;
}

}  // namespace Engine
