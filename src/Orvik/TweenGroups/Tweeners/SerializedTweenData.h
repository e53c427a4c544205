/*
 * Stores a timing as plain fields and hands them out through ITweenData. Its defaults also serve a
 * tweener that has neither shared nor custom data.
 */
#pragma once

#include "Engine/Data/Type.h"
#include "Orvik/TweenGroups/Tweeners/ITweenData.h"

namespace Orvik::TweenGroups::Tweeners {

// A timing as it is written in data.
class SerializedTweenData final : public ITweenData {
public:
    static void Describe(Engine::Type<SerializedTweenData>& type);

    bool UseEasing() const override { return _useEasing; }
    Engine::Ease Easing() const override { return _easing; }
    const Engine::Curve& Curve() const override { return _animationCurve; }
    float DurationSeconds() const override { return _durationSeconds; }
    int Loops() const override { return _loops; }

private:
    // False lets the curve count, so the ease below has no effect until this is set.
    bool _useEasing = false;
    Engine::Ease _easing = Engine::Ease::OutQuad;
    // Handed out by reference, so it must not be used after this object is gone.
    Engine::Curve _animationCurve;
    float _durationSeconds = 1;
    int _loops = 0;
};

using SerializedTweenDataEvent = Engine::Event<std::shared_ptr<SerializedTweenData>>;

}  // namespace Orvik::TweenGroups::Tweeners
