#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Button;
}
class SceneOpener;

// A hidden shortcut: three buttons, pressed quickly and in order, replace the saved progress and open the last chapter.
class TripleButtonSequence : public Engine::Component {
public:
    static void Describe(Engine::Type<TripleButtonSequence>& type);

    Ref<SceneOpener> sceneOpener;
    Ref<Engine::Button> button1;
    Ref<Engine::Button> button2;
    Ref<Engine::Button> button3;
    // The longest pause between two presses, in seconds.
    float maxDelay = 1;

private:
    void OnStart() override;

    void OnButtonPressed(const Ref<Engine::Button>& pressed);
    const Ref<Engine::Button>& GetCurrentExpected() const { return sequence[currentStep]; }
    void ResetSequence();
    void OpenLastChapter();

    std::vector<Ref<Engine::Button>> sequence;
    std::size_t currentStep = 0;
    double lastPressTime = 0;
};
