#pragma once

#include "Engine/Engine.h"

// Does nothing: the settings panel is run by MainMenuSceneManager.
class SettingsManager : public Engine::Component {};
