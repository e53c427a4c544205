/*
 * Finds the first box that a ray meets. Colliders enter a shared roster when enabled and leave it
 * when disabled; a cast walks that roster, filters by layer and asks each remaining box for its
 * distance. The box is tested in its object's own space, where its sides line up with the axes
 * however the object is turned.
 */
#include "Engine/Rendering/BoxCollider.h"

#include <limits>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Roster.h"

namespace Engine {

void ReadValue(const Reader& reader, LayerMask& mask) {
    mask.bits = 0;
    for (const Reader& item : reader.Items()) {
        const int layer = item.As<int>();
        // A default mask holds every valid layer, so this is the range check that keeps the shift
        // below within 32 bits.
        if (!LayerMask().Contains(layer)) item.FailExpecting("a layer from 0 to 31");
        mask.bits |= 1u << layer;
    }
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void BoxCollider::OnEnable() {
    Roster<BoxCollider>::Add(this);
}

void BoxCollider::OnDisable() {
    Roster<BoxCollider>::Remove(this);
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // An object scaled to zero along an axis has no inverse.
    if (glm::determinant(toWorld) == 0) return {};
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left unnormalised, so that distances still count in lengths of the world ray's direction.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 extents = glm::abs(size) / 2.f;

    float enters = std::numeric_limits<float>::lowest();
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis]) return {};
            continue;
        }
        // With origin -5, direction 1 and half size 1, the middle is 5 and the reach 1: the ray is
        // between these two faces from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float reach = extents[axis] / std::abs(direction[axis]);
        enters = std::max(enters, middle - reach);
        leaves = std::min(leaves, middle + reach);
    }
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::optional<RayHit> nearest;
    for (const Ref<BoxCollider>& collider : Roster<BoxCollider>::Members()) {
        if (!collider || !layers.Contains(collider->Object().layer)) continue;
        const auto distance = collider->DistanceAlong(unit);
        // Each hit lowers the limit for the rest; on a tie the later member wins.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance)) {
            nearest = RayHit{collider, unit.origin + unit.direction * *distance, *distance};
        }
    }
    return nearest;
}

}  // namespace Engine
