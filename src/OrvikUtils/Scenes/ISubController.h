#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Orvik::Scenes {

using SubcontrollerDismissCallback = std::function<void(bool canceled)>;

// Steers a scene that was opened over another, and can be asked to dismiss it.
class ISubController {
public:
    virtual ~ISubController() = default;

    virtual SubcontrollerDismissCallback onDismissRequest() const = 0;
    virtual void Dismiss(SubcontrollerDismissCallback callback) = 0;
};

using SubControllerEvent = Engine::Event<Engine::Ref<ISubController>>;

}  // namespace Orvik::Scenes
