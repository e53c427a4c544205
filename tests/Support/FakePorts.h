#pragma once

#include "Engine/Core/Services.h"
#include "Support/FakeHttp.h"

// The ports of a world without a window, a sound card, a network or a settings file.
class FakePorts {
public:
    // A new set of bindings to the same fakes, so that a second world finds what the first one saved.
    Engine::Services Bind() const;

    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
};
