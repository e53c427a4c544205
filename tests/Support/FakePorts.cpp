#include "Support/FakePorts.h"

Engine::Services FakePorts::Bind() const {
    Engine::Services ports;
    ports.Bind<Engine::SettingsFile>(settingsFile);
    ports.Bind<Engine::Device>(device);
    ports.Bind<Engine::Clock>(clock);
    ports.Bind<Engine::AudioOutput>(audio);
    ports.Bind<Engine::Http>(http);
    ports.Bind<Engine::Graphics>(graphics);
    return ports;
}
