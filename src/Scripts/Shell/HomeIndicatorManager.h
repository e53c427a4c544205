#pragma once

#include "Engine/Engine.h"

// Does nothing: the game is played in portrait, where no edge gesture has to be held back.
class HomeIndicatorManager : public Engine::Component {
public:
    static void Describe(Engine::Type<HomeIndicatorManager>& type) {
        type.Method("ApplyEdgesForLandscape", &HomeIndicatorManager::ApplyEdgesForLandscape);
    }

    void ApplyEdgesForLandscape() {}
};
