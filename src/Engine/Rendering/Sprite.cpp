#include "Engine/Rendering/Sprite.h"

#include "Engine/Data/Codec.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(AssetLibrary& assets, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = assets.Load<Texture>(name);
    const std::string settings = AssetFiles{Files.folder, ".sprite.yaml"}.PathOf(name);
    if (assets.Files().Exists(settings)) {
        for (const Reader& entry : Reader(assets.Parsed(settings)).Entries()) {
            if (entry.Key() != "border") entry.Fail("a sprite has only the field border");
            sprite->border = entry.As<Vec4>();
        }
    }
    return sprite;
}

}  // namespace Engine
