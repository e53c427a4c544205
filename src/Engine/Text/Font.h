#pragma once

#include <memory>
#include <string>

#include "Engine/Data/Assets.h"

namespace Engine {

class Typeface;

// An entry of fonts/catalogue.yaml: Assets().Load<Font>("Lora-Bold").
class Font final : public Asset {
public:
    static constexpr AssetFiles Files{"fonts", ""};
    // A file that cannot be read is logged, and another face of the catalogue stands in for it.
    static std::shared_ptr<Font> Load(AssetLibrary& assets, const std::string& name);

    const Typeface& Face(bool bold) const { return bold ? *boldFace : *face; }
    // Multiplies every size, so that fonts of different build can stand in for each other.
    float SizeFactor() const { return sizeFactor; }

private:
    std::shared_ptr<Typeface> face;
    std::shared_ptr<Typeface> boldFace;
    float sizeFactor = 1;
};

}  // namespace Engine
