/*
 * Mixes the ITweener interface into a component class: it stores the four events and forwards the
 * object and the enabled switch to Base, leaving playing and completing to the derived class. The
 * accessors are final, so a derived class raises events through them but cannot replace them.
 */
#pragma once

#include "OrvikUtils/TweenGroups/ITweener.h"

namespace Orvik::TweenGroups {

// Makes a component class a tweener, as far as all tweeners are alike: the events, the object and the switch.
template <class Base>
class TweenerComponent : public Base, public ITweener {
public:
    static void Describe(Engine::Type<TweenerComponent>& type) {
        type.template Extends<Base>()
            .Field("_onPlay", &TweenerComponent::_onPlay)
            .Field("_onBegin", &TweenerComponent::_onBegin)
            .Field("_onFinish", &TweenerComponent::_onFinish)
            .Field("_onPrematureStop", &TweenerComponent::_onPrematureStop);
    }

    TweenerEvent& onPlay() final { return _onPlay; }
    TweenerEvent& onBegin() final { return _onBegin; }
    TweenerEvent& onFinish() final { return _onFinish; }
    TweenerEvent& onPrematureStop() final { return _onPrematureStop; }

    SceneObject& gameObject() const final { return Base::Object(); }
    // The Base qualifier matters: without it the call would come back to this same function.
    bool IsEnabled() const final { return Base::IsEnabled(); }
    void SetIsEnabled(bool value) final { Base::SetEnabled(value); }

private:
    TweenerEvent _onPlay;
    TweenerEvent _onBegin;
    TweenerEvent _onFinish;
    TweenerEvent _onPrematureStop;
};

}  // namespace Orvik::TweenGroups
