#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"

namespace Engine {

// The light of a place. It tints every material that is not unlit, and shades the sides of solids.
class SceneLight final : public Component {
public:
    static void Describe(Type<SceneLight>& type);

    // Of those that are enabled, the one enabled last.
    static Ref<SceneLight> Current();

    // What it does to the colour of a face of a solid.
    Color On(Vec3 normal) const;

    Color color;
    // On the faces that are turned away from it.
    Color shadeColor{0.5f, 0.48f, 0.6f, 1};
    // The way it shines.
    Vec3 direction{0.5f, -0.75f, 0.45f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
