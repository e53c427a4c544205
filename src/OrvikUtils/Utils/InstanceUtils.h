/*
 * Copies scene objects under an optional parent, and finds in the copy the counterpart of a given
 * component.
 */
#pragma once

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Orvik::Utils::InstanceUtils {

inline Engine::Ref<Engine::SceneObject> InstantiateCopy(const Engine::SceneObject& source,
                                                        const Engine::Ref<Engine::Transform>& parent) {
    return source.Instantiate(parent ? &parent->Object() : nullptr);
}

// Copies the component's whole object, and answers the component that stands for it there.
template <std::derived_from<Engine::Component> T>
Engine::Ref<T> InstantiateCopy(const T& source, const Engine::Ref<Engine::Transform>& parent) {
    const auto peers = source.Object().template GetAll<T>();
    // Position among the components of type T identifies the counterpart: if the source is the
    // second of three, the index is 1 and the copy's second is returned.
    const auto index = std::ranges::find(peers, &source, &Engine::Ref<T>::Get) - peers.begin();
    const auto copy = InstantiateCopy(source.Object(), parent);
    return copy ? copy->template GetAll<T>()[index] : nullptr;
}

}  // namespace Orvik::Utils::InstanceUtils
