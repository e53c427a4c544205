/*
 * Forwards a component's requests to whatever carries them out: the current world's lifecycle for
 * its own switch, the scheduler for routines and delayed calls, and its scene object for
 * transforms and activity.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Data/Type.h"
#include "Engine/Routines/Scheduler.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled)
        .Method("SetEnabled", &Component::SetEnabled)
        .Method("SetActive", &Component::SetObjectActive);
}

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

RectTransform& Component::GetRectTransform() const {
    return object->GetRectTransform();
}

std::string Component::Path() const {
    // Without an object the path is empty, and LogFailure then writes its message without a
    // prefix.
    return object ? object->Path() + ":" + typeInfo->name : "";
}

void Component::SetEnabled(bool value) {
    // Set before Settle, which reads the switch itself. On an inactive object no enable step
    // follows until the object is activated.
    enabled = value;
    World::Current().GetLifecycle().Settle(*this);
}

void Component::SetObjectActive(bool value) {
    object->SetActive(value);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    World::Current().GetScheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    World::Current().GetScheduler().StopAll(*this);
}

void Component::CallLater(std::string_view method, float seconds) {
    // The name is looked up now, not when the delay ends.
    World::Current().GetScheduler().CallLater(*this, typeInfo->PlainMethod(method), seconds);
}

void Component::CancelCalls(std::string_view method) {
    World::Current().GetScheduler().CancelCalls(*this, typeInfo->PlainMethod(method));
}

}  // namespace Engine
