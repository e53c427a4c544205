#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

// A picture for a canvas. Its border comes from art/<name>.sprite.yaml, if there is such a file.
class Sprite final : public Asset {
public:
    static constexpr AssetFiles Files = Texture::Files;
    static std::shared_ptr<Sprite> Load(AssetLibrary& assets, const std::string& name);

    // In pixels.
    Vec2 Size() const { return texture->Size(); }

    std::shared_ptr<Texture> texture;
    // The pixels that keep their size when the sprite is nine-sliced: left, bottom, right, top.
    Vec4 border{0};
    // For a picture that is all one colour inside its border, which is much cheaper to draw without the picture.
    std::optional<Color> centerColor;
};

}  // namespace Engine
