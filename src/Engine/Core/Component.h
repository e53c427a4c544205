#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace Engine {

class Reader;
class RectTransform;
class SceneObject;
class Transform;
class TypeInfo;
template <class T>
class Type;

// One piece of behaviour or data on a scene object. A constructor sets defaults and nothing else: templates, and
// scenes that then fail to load, construct components that never come to life.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    // Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;
    const TypeInfo& GetType() const { return *typeInfo; }
    std::string Path() const override;

    // The component's own switch, whatever the state of its object.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Between the enable step and the disable step.
    bool IsRunning() const { return running; }

    // Runs the routine to its first wait. It ends early when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a described method without arguments after some seconds, even if the object is inactive by then.
    void CallLater(std::string_view method, float seconds);
    void CancelCalls(std::string_view method);

protected:
    // When the object first becomes active, inside the call that activates it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, after the first enable step and before the component is first stepped or drawn.
    virtual void OnStart() {}
    // The default takes the component off the list of those to step, so an override must not call it.
    virtual void OnFrame() { hasFrameStep = false; }
    virtual void OnDisable() {}
    // Only for a component whose creation step has run.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    void SetObjectActive(bool value);

    SceneObject* object = nullptr;
    const TypeInfo* typeInfo = nullptr;
    int stepRank = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasFrameStep = true;
};

}  // namespace Engine
