#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Vectors.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

// A visual state machine, written in scene data: named events move it between states and play animations. An object
// may carry several, told apart by name. Steps name absolute values and an event first completes the animation of the
// one before it, so repeated events never drift.
class StateMachine final : public Component {
public:
    // One change to one object, counted from the moment of the event.
    struct Step {
        static void Describe(Type<Step>& type);

        // The machine's own object when unset.
        Ref<SceneObject> target;
        // Local values, as a transform's fields of the same names.
        std::optional<Vec3> position;
        std::optional<Vec3> rotation;
        std::optional<Vec3> scale;
        // The start value. Without it the step starts from what it finds, and a rotation goes the shortest way.
        std::optional<Vec3> from;
        // Set when the delay is over.
        std::optional<bool> active;
        float delay = 0;
        float duration = 0;
        Ease ease = DefaultEase;
        // Returns to the start value, taking the duration once more.
        bool andBack = false;
    };

    // The answer to one event.
    struct Transition {
        static void Describe(Type<Transition>& type);

        // The event is ignored in any other state; empty for all states.
        std::string from;
        // Empty to stay.
        std::string to;
        std::vector<Step> steps;
        Event<> onDone;
    };

    static void Describe(Type<StateMachine>& type);

    const std::string& Name() const { return name; }

    // An event that the machine does not know is ignored.
    void SendEvent(const std::string& event);

private:
    void OnEnable() override;

    std::string name;
    std::string state;
    std::string eventOnEnable;
    std::map<std::string, Transition> events;
    Tween animation;
};

}  // namespace Engine
