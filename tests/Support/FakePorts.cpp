#include "Support/FakePorts.h"

Engine::Services FakePorts::Bind() const {
    Engine::Services ports;
    return ports;
}
