#pragma once

#include "Engine/Engine.h"

// Turns a loading sign clockwise without end.
class SpinningLoading : public Engine::Component {
public:
    static void Describe(Engine::Type<SpinningLoading>& type);

    // Seconds for one turn.
    float timeLoop = 1;

private:
    void OnStart() override;
};
