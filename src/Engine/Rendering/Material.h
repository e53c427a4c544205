#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

// How a surface looks. The material "cards/back" is that picture with the defaults; any other is written in place.
// The floats "_Dissolve" and "_Cutoff" burn the surface away, from 0 (whole) to 1 (gone).
class Material final : public Asset {
public:
    static constexpr AssetFiles Files = Texture::Files;
    static std::shared_ptr<Material> Load(AssetLibrary& assets, const std::string& name);
    static void Describe(Type<Material>& type);

    bool HasFloat(const std::string& floatName) const { return floats.contains(floatName); }
    // 0 for one it does not have.
    float GetFloat(const std::string& floatName) const;
    void SetFloat(const std::string& floatName, float value) { floats[floatName] = value; }
    float DissolvedShare() const;

    std::shared_ptr<Texture> texture;
    Color color;
    std::map<std::string, float> floats;
    // The glow along the edge of a dissolve.
    Color edgeColor{1, 0.72f, 0.35f, 1};
    // How many times the picture repeats across a quad.
    Vec2 tiling{1};
    // The scene's light leaves it as it is.
    bool unlit = false;
    bool doubleSided = false;
    // Adds its light to what lies behind it instead of covering it.
    bool additive = false;
};

}  // namespace Engine
