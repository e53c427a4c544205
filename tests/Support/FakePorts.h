#pragma once

#include "Engine/Core/Services.h"
#include "Platform/Graphics/GlGraphics.h"
#include "Support/FakeAudioOutput.h"
#include "Support/FakeHttp.h"
#include "Support/FakeSystem.h"

// The ports of a world without a window, a sound card, a network or a settings file.
class FakePorts {
public:
    // A new set of bindings to the same fakes, so that a second world finds what the first one saved.
    Engine::Services Bind() const;

    std::shared_ptr<FakeSettingsFile> settingsFile = std::make_shared<FakeSettingsFile>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeAudioOutput> audio = std::make_shared<FakeAudioOutput>();
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    // The real one: it needs no display, and costs nothing until something is drawn.
    std::shared_ptr<Engine::Graphics> graphics = std::make_shared<Platform::GlGraphics>();
};
