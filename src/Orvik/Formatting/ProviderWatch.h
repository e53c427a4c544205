#pragma once

#include "Engine/Engine.h"
#include "Orvik/Formatting/IFormatProvider.h"

namespace Orvik::Formatting {

// A component's hold on a format provider, which calls one of the component's methods when the provider changes.
template <class Owner>
class ProviderWatch {
public:
    using Handler = void (Owner::*)(const Ref<IFormatProvider>&);

    ProviderWatch(Owner& owner, Handler handler) : owner(owner), handler(handler) {}

    Ref<IFormatProvider> Provider() const { return provider; }

    // On an active object a new provider is listened to, and reported, at once.
    void SetProvider(const Ref<IFormatProvider>& value) {
        if (value == provider) return;
        Unsubscribe();
        provider = value;
        if (!provider || !owner.Object().IsActiveInScene()) return;
        Subscribe();
        (owner.*handler)(provider);
    }

    void Subscribe() {
        if (provider) provider->OnChange().AddListener(&owner, handler);
    }

    void Unsubscribe() {
        if (provider) provider->OnChange().RemoveListener(&owner, handler);
    }

private:
    Owner& owner;
    Handler handler;
    Ref<IFormatProvider> provider;
};

}  // namespace Orvik::Formatting
