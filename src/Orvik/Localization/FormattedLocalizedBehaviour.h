#pragma once

#include "Orvik/Formatting/ProviderWatch.h"
#include "Orvik/Localization/Localizable.h"

namespace Orvik::Localization {

// A Localizable whose text may be a format, and which also follows the provider of that format's arguments.
class FormattedLocalizedBehaviour : public Localizable {
public:
    Ref<Formatting::IFormatProvider> FormatProvider() const { return _formatProvider.Provider(); }
    void SetFormatProvider(const Ref<Formatting::IFormatProvider>& value) { _formatProvider.SetProvider(value); }

protected:
    void OnEnable() override {
        Localizable::OnEnable();
        _formatProvider.Subscribe();
    }

    void OnDisable() override {
        Localizable::OnDisable();
        _formatProvider.Unsubscribe();
    }

    virtual void OnFormatProviderUpdated(const Ref<Formatting::IFormatProvider>&) { Localize(); }

private:
    Formatting::ProviderWatch<FormattedLocalizedBehaviour> _formatProvider{
        *this, &FormattedLocalizedBehaviour::OnFormatProviderUpdated};
};

using FormattedLocalizedBehaviourEvent = Event<Ref<FormattedLocalizedBehaviour>>;

}  // namespace Orvik::Localization
