#pragma once

#include "Orvik/Formatting/ProviderWatch.h"

namespace Orvik::Formatting {

// Passes a format provider's changes on as an event without arguments, which scene data can wire.
class FormattedBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<FormattedBehaviour>& type) {
        type.Field("onChange", &FormattedBehaviour::onChange);
    }

    Ref<IFormatProvider> Provider() const { return _provider.Provider(); }
    void SetProvider(const Ref<IFormatProvider>& value) { _provider.SetProvider(value); }

    Event<> onChange;

protected:
    void OnEnable() override { _provider.Subscribe(); }
    void OnDisable() override { _provider.Unsubscribe(); }

private:
    void OnProviderUpdated(const Ref<IFormatProvider>&) { onChange.Raise(); }

    ProviderWatch<FormattedBehaviour> _provider{*this, &FormattedBehaviour::OnProviderUpdated};
};

using FormattedBehaviourEvent = Event<Ref<FormattedBehaviour>>;

}  // namespace Orvik::Formatting
