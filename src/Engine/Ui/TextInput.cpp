/*
 * Edits a string by the typed keys while the widget has the focus, and mirrors it in a label, a
 * placeholder and a blinking caret. Each frame first settles the focus, then reads the keys, then
 * places the caret after the resulting text. Edits go through SetText, which raises the event only
 * for a real change.
 */
#include "Engine/Ui/TextInput.h"

#include <cmath>

#include "Engine/Core/Globals.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Label.h"

namespace Engine {
namespace {

constexpr double BlinkSeconds = 1;

// Drops one UTF-8 code point: for "é" (C3 A9) the loop takes A9 and the last line C3.
void RemoveLastCharacter(std::string& text) {
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
    type.Extends<Widget>()
        .Field("text", &TextInput::text)
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("caret", &TextInput::caret)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Method("SetText", &TextInput::SetText);
}

void TextInput::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    ShowText();
    // A copy, since a listener may set the text again.
    onValueChanged.Raise(std::string(text));
}

void TextInput::OnEnable() {
    Widget::OnEnable();
    ShowText();
    ShowCaret();
}

void TextInput::OnFrame() {
    Widget::OnFrame();
    // Done before ReadKeys, so a widget that just lost the focus takes no more keys.
    if (focused && (!IsUsable() || (Input::WasPressed() && !IsPressed()))) SetFocus(false);
    ReadKeys();
    ShowCaret();
}

void TextInput::OnDisable() {
    Widget::OnDisable();
    SetFocus(false);
}

void TextInput::SetFocus(bool value) {
    // Only a real change reaches Input, so disabling an unfocused input does not withdraw the
    // request of another one.
    if (std::exchange(focused, value) != value) Input::SetTextWanted(value);
}

void TextInput::ReadKeys() {
    for (const InputEvent& key : Input::Typed()) {
        if (key.kind == InputEvent::Kind::Enter) SetFocus(false);
        // Checked for each key: Enter or a listener of SetText may have ended the focus midway.
        if (!focused) return;
        std::string edited = text + key.text;
        if (key.kind == InputEvent::Kind::Backspace) RemoveLastCharacter(edited);
        SetText(edited);
    }
}

void TextInput::ShowText() const {
    if (label) label->text = text;
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void TextInput::ShowCaret() const {
    if (!caret) return;
    // Visible in the first half of each period: at 3.2 s yes, at 3.7 s no.
    caret->SetEnabled(focused && std::fmod(Time::Now(), BlinkSeconds) < BlinkSeconds / 2);
    if (focused && label) caret->GetTransform().SetPosition(label->GetTransform().ToWorld(Vec3(label->EndOfText(), 0)));
}

}  // namespace Engine
