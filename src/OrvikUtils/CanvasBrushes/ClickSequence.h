#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// A hidden combination: buttons that must be pressed in order, without too long a pause.
class ClickSequence final : public Engine::Component {
public:
    static void Describe(Engine::Type<ClickSequence>& type);

    void StartListeningToSequence();
    // A wrong press starts over, and does not count as a first press.
    void OnButtonClicked(const Ref<Engine::Button>& button);
    void ResetProgress();

    // A button may appear more than once.
    std::vector<Ref<Engine::Button>> sequence;
    float secondsTimeout = 0;
    // Has no effect.
    float minSecondsBeforeNext = 0;
    // Makes the buttons invisible.
    bool alphaSequence = true;
    bool log = false;
    Event<> onSequenceCompleted;

private:
    void OnCreate() override { StartListeningToSequence(); }
    void OnStart() override;

    std::size_t nextIndex = 0;
};

}  // namespace Orvik::CanvasBrushes
