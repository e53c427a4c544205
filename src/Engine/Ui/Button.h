#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Widget.h"

namespace Engine {

// A widget that reports its clicks.
class Button final : public Widget {
public:
    static void Describe(Type<Button>& type);

    Event<> onClick;

private:
    void OnClicked() override { onClick.Raise(); }
};

}  // namespace Engine
