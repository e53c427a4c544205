#include "Engine/Text/Font.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Engine/Text/Typeface.h"

namespace Engine {
namespace {

// A face that cannot be read, missing or damaged, is drawn in the first other face of the catalogue that can be, so
// that a file costs its look and not the scene. When none can be, the first error stands.
std::shared_ptr<Typeface> LoadFace(AssetLibrary& assets, const Reader& catalogue, const std::string& fontName,
                                   const Reader& file) {
    const std::string& fileName = file.Text("the name of a font file");
    try {
        return assets.Load<Typeface>(fileName);
    } catch (const ContentError& error) {
        for (const Reader& entry : catalogue.Entries()) {
            const std::string& otherName = entry["file"].Text("the name of a font file");
            // Not the one that has just failed, which would only be read and fail again.
            if (otherName == fileName) continue;
            try {
                auto face = assets.Load<Typeface>(otherName);
                assets.LogGoingOnWithout(error.what(),
                                         fmt::format("the font {} is drawn in {}", fontName, face->Name()));
                return face;
            } catch (const ContentError&) {
                // The next may do.
            }
        }
        throw;
    }
}

}  // namespace

std::shared_ptr<Font> Font::Load(AssetLibrary& assets, const std::string& name) {
    const std::string cataloguePath = Files.PathOf("catalogue.yaml");
    const Reader catalogue(assets.Parsed(cataloguePath));
    if (!catalogue.Has(name)) throw ContentError(cataloguePath + " lists no font \"" + name + "\"");

    auto font = std::make_shared<Font>();
    const Reader entry = catalogue[name];
    font->face = font->boldFace = LoadFace(assets, catalogue, name, entry["file"]);
    for (const Reader& value : entry.Entries()) {
        if (value.Key() == "bold") {
            font->boldFace = LoadFace(assets, catalogue, name, value);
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
