#pragma once

#include "Engine/Engine.h"

namespace Orvik::Imagine {

// Sizes the raw image beside it so that its texture is undistorted in the parent's rectangle.
class RawImageAspectRatio final : public Engine::Component {
public:
    static void Describe(Engine::Type<RawImageAspectRatio>& type);

    // Nothing calls this by itself.
    void Fit();

    // The share of the parent's size that is left free on each axis.
    float padding = 0;
    // Matches the parent's smaller side instead of fitting inside the parent.
    bool isParentMinSize = false;

private:
    Vec2 SizeFor(float ratio, Vec2 parent) const;
};

}  // namespace Orvik::Imagine
