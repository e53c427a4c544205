#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vectors.h"

namespace Engine {

// Where an object is. The world is left-handed with y up; on a canvas its units are pixels from the bottom left.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    virtual Vec3 LocalPosition() const { return position; }
    virtual void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    // The origin when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    Transform* Parent() const;
    virtual RectTransform* AsRect() { return nullptr; }

    // Forgets the cached matrix, and those of all descendants.
    void Invalidate();

protected:
    // A rectangle counts x and y from its anchor.
    Vec3 position{0};

private:
    Quat rotation = NoRotation;
    Vec3 scale{1};
    mutable Mat4 localToWorld{1};
    // While this is set, it is set on all descendants too.
    mutable bool stale = true;
};

}  // namespace Engine
