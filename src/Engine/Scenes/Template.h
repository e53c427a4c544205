#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Assets.h"

namespace Engine {

// An object tree that belongs to no scene and runs no steps. Code may set its fields before copying it.
class Template final : public Asset {
public:
    static constexpr AssetFiles Files{"templates", ".yaml"};
    static std::shared_ptr<Template> Load(AssetLibrary& assets, const std::string& name);

    SceneObject& Root() const { return *root; }
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const { return root->Instantiate(parent); }

private:
    std::unique_ptr<SceneObject> root;
};

}  // namespace Engine
