#include "Support/FakePorts.h"

Engine::Services FakePorts::Bind() const {
    Engine::Services ports;
    ports.Bind<Engine::Http>(http);
    return ports;
}
