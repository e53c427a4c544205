/*
 * Describes a material's fields for reading from data, makes plain materials from a texture, and
 * answers questions about its named numbers.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Load(AssetLibrary& assets, const std::string& name) {
    auto material = std::make_shared<Material>();
    // The name is that of a texture; all else keeps its defaults.
    material->texture = assets.Load<Texture>(name);
    return material;
}

void Material::Describe(Type<Material>& type) {
    type.Field("texture", &Material::texture)
        .Field("color", &Material::color)
        .Field("floats", &Material::floats)
        .Field("edgeColor", &Material::edgeColor)
        .Field("tiling", &Material::tiling)
        .Field("unlit", &Material::unlit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("additive", &Material::additive);
}

float Material::GetFloat(const std::string& floatName) const {
    const auto found = floats.find(floatName);
    // A number that was not set counts as 0.
    return found == floats.end() ? 0 : found->second;
}

float Material::DissolvedShare() const {
    // The larger of the two wins: 0.3 and 0.5 give 0.5.
    return floats.empty() ? 0 : std::max(GetFloat("_Dissolve"), GetFloat("_Cutoff"));
}

}  // namespace Engine
