#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

// A set of the layers 0 to 31, written as a list of their numbers. It starts with all of them.
struct LayerMask {
    bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (bits >> layer & 1) != 0; }

    std::uint32_t bits = ~0u;
};

void ReadValue(const Reader& reader, LayerMask& mask);

// A box in its object's space that rays can hit.
class BoxCollider final : public Component {
public:
    static void Describe(Type<BoxCollider>& type);

    // In lengths of the ray's direction. A ray that starts inside the box misses it.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    Vec3 center{0};
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

// The nearest enabled collider on an object of one of these layers.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = {});

}  // namespace Engine
