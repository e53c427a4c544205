#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

// One primitive of a figure, placed in its object's space.
struct MeshPart {
    static void Describe(Type<MeshPart>& type);

    MeshShape shape = MeshShape::Quad;
    Vec3 position{0};
    Quat rotation = NoRotation;
    // A tile takes its width and length from x and y, as a quad does.
    Vec3 size{1};
    Color color;
};

// Shows one primitive in the world, or a figure of several parts with one material.
class MeshRenderer final : public Component, public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    // Its material, first replaced by a copy if anything else uses it: changes show on this renderer alone.
    const std::shared_ptr<Material>& OwnMaterial();

    void Draw(Frame& frame) override;

    // The one primitive, shown when there are no parts.
    MeshShape shape = MeshShape::Quad;
    Vec3 size{1};
    Vec3 offset{0};
    std::vector<MeshPart> parts;
    // The part of the picture that it shows, in pixels: left, top, width and height. Without a size, the whole of it.
    Vec4 region{0};
    // Multiplies the colours of the material and the parts.
    Color color;
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void DrawPart(const MeshPart& part, const Mat4& toWorld, const SceneLight* light, DrawList& list) const;

    std::shared_ptr<Material> material;
    std::weak_ptr<Material> ownCopy;
};

}  // namespace Engine
