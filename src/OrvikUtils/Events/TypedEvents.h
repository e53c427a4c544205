/*
 * Gives short names to the engine's event template for common payloads; they are aliases, so
 * IntEvent and Engine::Event<int> are one type.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

namespace Engine {
// A declaration is enough, since TextureEvent names the texture only through a shared pointer.
class Texture;
}

namespace Orvik::Events {

using ExceptionEvent = Engine::Event<std::exception>;
using IntEvent = Engine::Event<int>;
using FloatEvent = Engine::Event<float>;
using DoubleEvent = Engine::Event<double>;
using BoolEvent = Engine::Event<bool>;
using StringEvent = Engine::Event<std::string>;
using ObjectEvent = Engine::Event<Engine::Ref<Engine::Tracked>>;
using ColorEvent = Engine::Event<Engine::Color>;
using TextureEvent = Engine::Event<std::shared_ptr<Engine::Texture>>;

}  // namespace Orvik::Events
