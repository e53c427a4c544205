#pragma once

#include <memory>

#include "Engine/Core/World.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/Pixels.h"

namespace Engine {

class Composer;
struct Picture;

// Makes the picture of the current world, in frames that are drawn and whenever the screen is captured.
class Stage final : public System {
public:
    // For enable and disable steps.
    static void Show(Drawable* drawable);
    static void Hide(const Drawable* drawable);

    // The screen as it would be drawn now, without alpha. Works also in a frame that is not drawn.
    static Pixels CaptureScreen();

    Stage();
    ~Stage() override;

    void Run(Phase phase) override;
    // Of the last picture.
    int DrawCalls() const { return drawCalls; }

private:
    const Picture& Compose();

    Frame frame;
    std::unique_ptr<Composer> composer;
    int drawCalls = 0;
};

}  // namespace Engine
