#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "Scripts/Overlay/Overlay.h"

// Pages through an overlay's numbered rows, one to a tap, and closes the overlay after the last.
class OverlaySequencer : public Engine::Component {
public:
    static void Describe(Engine::Type<OverlaySequencer>& type);

    void OnGoOnClick();

    // Whether the current row enters and leaves with an animation.
    bool playEntranceAnim = true;
    bool playExitAnim = true;
    // A tap has been taken, and its step has not yet run.
    bool isAnimating = false;
    bool isGoNextClickEnable = false;

protected:
    // `stepMethod` is called by name after each tap, `exitSeconds` later when the row leaves with an animation.
    OverlaySequencer(Overlay overlay, std::string_view stepMethod, float exitSeconds)
        : overlay(overlay), stepMethod(stepMethod), exitSeconds(exitSeconds) {}

    // They invite the next tap. Any of them may be unset.
    virtual std::vector<Ref<SceneObject>> Arrows() const = 0;
    virtual void PlayExit() = 0;

    // Moves on to the next row. After the last it ends the overlay instead, and answers false.
    bool Advance(int& row, int rowCount, const Event<>& onEnd);

private:
    void OnEnable() override;
    void OnDisable() override;

    void EnableGoNextClick() { isGoNextClickEnable = true; }
    static void AnimateArrowJump(Engine::Transform& arrow);

    Overlay overlay;
    std::string_view stepMethod;
    float exitSeconds;
};
