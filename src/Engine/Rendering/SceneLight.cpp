/*
 * Keeps the enabled lights in a roster, whose last member is the current one, and blends a light's
 * two colours by how a face is turned.
 */
#include "Engine/Rendering/SceneLight.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Roster.h"

namespace Engine {

void SceneLight::Describe(Type<SceneLight>& type) {
    type.Field("color", &SceneLight::color)
        .Field("shadeColor", &SceneLight::shadeColor)
        .Field("direction", &SceneLight::direction);
}

Ref<SceneLight> SceneLight::Current() {
    const auto& lights = Roster<SceneLight>::Members();
    return lights.empty() ? nullptr : lights.back();
}

Color SceneLight::On(Vec3 normal) const {
    // The light wraps a little way around, which keeps small figures soft.
    constexpr float Wrap = 0.35f;
    const float facing = -glm::dot(normal, glm::normalize(direction));
    // The blend factor is 1 for a face square to the light, 0.35 / 1.35 or about 0.26 for one
    // edge-on, and 0 from a facing of -0.35 down.
    return Mix(shadeColor, color, std::max(0.f, (facing + Wrap) / (1 + Wrap))).WithAlpha(1);
}

void SceneLight::OnEnable() {
    Roster<SceneLight>::Add(this);
}

void SceneLight::OnDisable() {
    Roster<SceneLight>::Remove(this);
}

}  // namespace Engine
