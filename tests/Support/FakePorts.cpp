/*
 * Binds the ports to the objects held here, whose state all bindings then share; only video gets a
 * new object at each call.
 */
#include "Support/FakePorts.h"

#include "Platform/ModuleVideo.h"

Engine::Services FakePorts::Bind() const {
    Engine::Services ports;
    ports.Bind<Engine::SettingsFile>(settingsFile);
    ports.Bind<Engine::Device>(device);
    ports.Bind<Engine::Clock>(clock);
    ports.Bind<Engine::AudioOutput>(audio);
    ports.Bind<Engine::Http>(http);
    ports.Bind<Engine::Graphics>(graphics);
    ports.Bind<Engine::Video>(std::make_shared<Platform::ModuleVideo>());
    return ports;
}
