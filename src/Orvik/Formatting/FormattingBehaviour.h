#pragma once

#include "Engine/Engine.h"
#include "Orvik/Formatting/IFormatProvider.h"

namespace Orvik::Formatting {

// The base of a component that is a format provider.
class FormattingBehaviour : public Engine::Component, public IFormatProvider {
public:
    static void Describe(Engine::Type<FormattingBehaviour>& type) {
        type.Field("_onChange", &FormattingBehaviour::_onChange);
    }

    FormatProviderEvent& OnChange() override { return _onChange; }

private:
    FormatProviderEvent _onChange;
};

using FormattingBehaviourEvent = Event<Ref<FormattingBehaviour>>;

}  // namespace Orvik::Formatting
