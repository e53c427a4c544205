#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Widget.h"

namespace Engine {

class Label;

// One line of text that the player types. A click gives it the focus; Enter or a press elsewhere takes it away.
class TextInput final : public Widget {
public:
    static void Describe(Type<TextInput>& type);

    const std::string& Text() const { return text; }
    // Raises onValueChanged when it changes the text.
    void SetText(const std::string& value);
    bool HasFocus() const override { return focused; }

    Ref<Label> label;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // Blinks after the text while the input has the focus.
    Ref<Graphic> caret;
    Event<std::string> onValueChanged;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnClicked() override { SetFocus(true); }
    void SetFocus(bool value);
    void ReadKeys();
    void ShowText() const;
    void ShowCaret() const;

    std::string text;
    bool focused = false;
};

}  // namespace Engine
