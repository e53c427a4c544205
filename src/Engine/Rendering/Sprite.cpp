/*
 * Loads a picture together with its optional settings file, which may set a border and a centre
 * colour.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Data/Codec.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(AssetLibrary& assets, const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = assets.Load<Texture>(name);
    const std::string settings = AssetFiles{Files.folder, ".sprite.yaml"}.PathOf(name);
    // Without the file, the border stays 0 and the centre colour unset.
    if (assets.Files().Exists(settings)) {
        for (const Reader& entry : Reader(assets.Parsed(settings)).Entries()) {
            if (entry.Key() == "border") {
                sprite->border = entry.As<Vec4>();
            } else if (entry.Key() == "centerColor") {
                sprite->centerColor = entry.As<Color>();
            } else {
                // A misspelt key is reported rather than ignored.
                entry.Fail("a sprite has only the fields border and centerColor");
            }
        }
    }
    return sprite;
}

}  // namespace Engine
