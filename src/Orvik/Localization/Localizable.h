#pragma once

#include "Engine/Engine.h"

namespace Orvik::Localization {

class LocalizationManager;

// A component that, while it is enabled, writes its text again whenever the general translations change.
class Localizable : public Engine::Component {
public:
    LocalizationManager* Manager() const { return manager; }
    // The service must outlive the component, as one in the container does.
    void SetManager(LocalizationManager* value);

    virtual void Localize() = 0;

protected:
    void OnEnable() override { Follow(); }
    void OnDisable() override { StopListening(); }

private:
    void Follow();
    void StopListening();
    void OnLocalize() { Localize(); }

    LocalizationManager* manager = nullptr;
};

using LocalizableEvent = Event<Ref<Localizable>>;

}  // namespace Orvik::Localization
