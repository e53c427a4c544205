#pragma once

#include "Engine/Core/Event.h"

using AnimationCompleteEvent = Engine::Event<>;
