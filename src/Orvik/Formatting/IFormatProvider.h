#pragma once

#include "Engine/Core/Event.h"
#include "Orvik/Formatting/CompositeFormat.h"

namespace Orvik::Formatting {

class IFormatProvider;

using FormatProviderEvent = Engine::Event<Engine::Ref<IFormatProvider>>;

// Supplies the values for the placeholders of a composite format.
class IFormatProvider {
public:
    virtual ~IFormatProvider() = default;

    // Raised with the provider itself when its values have changed.
    virtual FormatProviderEvent& OnChange() = 0;
    virtual Arguments Provide() = 0;
};

}  // namespace Orvik::Formatting
