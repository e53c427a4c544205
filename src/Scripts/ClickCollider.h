#pragma once

#include "Engine/Engine.h"

// Marks an object that is there to catch taps. It has no behaviour.
class ClickCollider : public Engine::Component {};
