#pragma once

#include <memory>

#include "Engine/Engine.h"
#include "OrvikUtils/Scenes/SceneCanvasPositionData.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Orvik::Scenes {

// At its start step it saves where its object is on the canvas, or puts the object where another one saved.
class SceneCanvasPositionTransfer final : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneCanvasPositionTransfer>& type);

    // The nearest one above the object; its own does not count.
    Ref<Engine::Canvas> FindCanvas() const;
    void UpdatePosition();
    void RestorePosition();

    std::shared_ptr<SceneCanvasPositionData> data;
    // Whether it saves; otherwise it restores.
    bool set = true;
    // After every restore, also one that found nothing to restore.
    Event<> onPositionLoad;

private:
    void OnCreate() override;
    void OnStart() override { set ? UpdatePosition() : RestorePosition(); }
    std::optional<Vec3>& Stored() const;

    Ref<Engine::Canvas> container;
};

}  // namespace Orvik::Scenes
