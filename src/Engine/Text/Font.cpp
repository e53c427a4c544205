#include "Engine/Text/Font.h"

#include "Engine/Core/Errors.h"
#include "Engine/Data/Codec.h"
#include "Engine/Text/Typeface.h"

namespace Engine {

std::shared_ptr<Font> Font::Load(AssetLibrary& assets, const std::string& name) {
    const std::string cataloguePath = Files.PathOf("catalogue.yaml");
    const Reader catalogue(assets.Parsed(cataloguePath));
    if (!catalogue.Has(name)) throw ContentError(cataloguePath + " lists no font \"" + name + "\"");

    auto font = std::make_shared<Font>();
    const Reader entry = catalogue[name];
    font->face = font->boldFace = assets.Load<Typeface>(entry["file"].Text());
    for (const Reader& value : entry.Entries()) {
        if (value.Key() == "bold") {
            font->boldFace = assets.Load<Typeface>(value.Text());
        } else if (value.Key() == "size") {
            font->sizeFactor = value.As<float>();
            if (font->sizeFactor <= 0) value.FailExpecting("a factor above 0");
        } else if (value.Key() != "file") {
            value.Fail("a font has only the keys file, bold and size");
        }
    }
    return font;
}

}  // namespace Engine
