#pragma once

#include "Engine/Engine.h"

// Marks the icon of a card. It has no behaviour.
class CardIconController : public Engine::Component {};
