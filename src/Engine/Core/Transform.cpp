#include "Engine/Core/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "Engine/Core/SceneObject.h"

namespace Engine {

void Transform::Describe(Type<Transform>& type) {
    type.Field("position", &Transform::position)
        .Field("rotation", &Transform::rotation)
        .Field("scale", &Transform::scale);
}

void Transform::SetLocalPosition(Vec3 value) {
    position = value;
    Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    rotation = glm::normalize(value);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    scale = value;
    Invalidate();
}

void Transform::SetPosition(Vec3 value) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation : rotation;
}

void Transform::SetRotation(Quat value) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

const Mat4& Transform::LocalToWorld() const {
    if (stale) {
        Mat4 local = glm::mat4_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        const Transform* parent = Parent();
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        stale = false;
    }
    return localToWorld;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 linear(LocalToWorld());
    if (!std::isnormal(glm::determinant(linear))) return Vec3(0);
    return glm::inverse(linear) * (worldPoint - Position());
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    if (stale) return;
    stale = true;
    for (int index = 0; index < Object().ChildCount(); ++index) Object().Child(index).GetTransform().Invalidate();
}

}  // namespace Engine
