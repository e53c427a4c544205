/*
 * Turns the shown drawables into one picture, both for the draw phase and for screen captures.
 * Show and Hide keep the roster; Compose walks it, lets the drawables add to the shared frame, and
 * hands that frame to the composer.
 */
#include "Engine/Rendering/Stage.h"

#include "Engine/Core/Errors.h"
#include "Engine/Ports/Graphics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Composer.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Rendering/SceneLight.h"

namespace Engine {

Stage::Stage() : composer(std::make_unique<Composer>()) {}

Stage::~Stage() = default;

void Stage::Show(Drawable* drawable) {
    World::Current().Use<Stage>();
    Roster<Drawable>::Add(drawable);
}

void Stage::Hide(const Drawable* drawable) {
    Roster<Drawable>::Remove(drawable);
}

Pixels Stage::CaptureScreen() {
    // A capture composes anew, and so also updates the draw call count.
    return Port<Graphics>().Capture(World::Current().Use<Stage>().Compose());
}

void Stage::Run(Phase phase) {
    if (phase == Phase::Draw) Port<Graphics>().Draw(Compose());
}

const Picture& Stage::Compose() {
    frame.Begin(Camera::Main().Get(), SceneLight::Current().Get());
    for (const Ref<Drawable>& drawable : Roster<Drawable>::Members()) {
        // The try stands inside the loop, so one drawable that throws is logged and the rest are
        // still drawn.
        try {
            if (drawable) drawable->Draw(frame);
        } catch (const std::exception& error) {
            LogFailure(drawable.As<Tracked>().Get(), error);
        }
    }
    const Picture& picture = composer->Compose(frame, World::Current().screenSize);
    drawCalls = static_cast<int>(picture.batches.size());
    return picture;
}

}  // namespace Engine
