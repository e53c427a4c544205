#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Engine {

class SceneObject;

// Turns the state of the pointer into the events of PointerHandlers.h.
class PointerRouter final : public System {
public:
    void Run(Phase phase) override;

private:
    void Hover(const Ref<SceneObject>& object);
    void Press(const Ref<SceneObject>& hit);
    void Move();
    void Release(const Ref<SceneObject>& hit);

    PointerEvent event;
    // The object under the pointer and its ancestors.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;
    bool dragging = false;
};

}  // namespace Engine
