#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Orvik::Textual {

// Says at every change of the text input beside it whether the text is now empty.
class InputEmptyFilledEvents final : public Engine::Component {
public:
    static void Describe(Engine::Type<InputEmptyFilledEvents>& type);

    void OnValueChanged(const std::string& value) { (value.empty() ? onEmpty : onFilled).Raise(); }

    Event<> onEmpty;
    Event<> onFilled;

private:
    void OnCreate() override;
};

}  // namespace Orvik::Textual
