#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Data/ContentFiles.h"
#include "Engine/Data/Reader.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

// Where the files of one kind of asset lie: the asset "cards/back" is <folder>/cards/back<extension>.
struct AssetFiles {
    std::string_view folder;
    std::string_view extension;

    std::string PathOf(std::string_view name) const;
};

// Content that scenes share by name, held through std::shared_ptr. A subclass declares
//     static constexpr AssetFiles Files{"boards", ".yaml"};
// and either a Describe, by which its file is read (and which lets a scene write one in place, as a map), or
//     static std::shared_ptr<T> Load(AssetLibrary& assets, const std::string& name);
// which throws a ContentError when it cannot.
class Asset {
public:
    virtual ~Asset() = default;

    // The last part of the name it was loaded by.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    std::string name;
};

// Loads each asset and parses each file once, and keeps them for the life of the world.
class AssetLibrary {
public:
    explicit AssetLibrary(const ContentFiles& files) : files(files) {}

    // Throws a ContentError when the asset is missing or malformed. `usedAt` says who names it, as Reader::Place does
    // or as "the window's icon", for a kind that goes on without its file and logs that as it is made.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name, std::string_view usedAt = {}) {
        return std::static_pointer_cast<T>(Load(typeid(T), name, &Make<T>, usedAt));
    }
    // While an asset is being made, which goes on without a file of its own: logs an error that says so, behind who
    // named the asset or the asset that it is made for, when anyone said. "scenes/MainMenu.yaml:3:
    // MainMenuSceneManager: defaultMusic: there is no file audio/music/menu.ogg, so it is silent" is
    // LogGoingOnWithout("there is no file audio/music/menu.ogg", "it is silent").
    void LogGoingOnWithout(std::string_view problem, std::string_view outcome) const;
    void LogMissingFile(std::string_view path, std::string_view outcome) const {
        LogGoingOnWithout(fmt::format("there is no file {}", path), outcome);
    }

    const Document& Parsed(const std::string& path);
    // The file will be parsed again; assets already made from it stay as they are.
    void Forget(const std::string& path) { documents.erase(path); }
    const ContentFiles& Files() const { return files; }
    // "cards/*" gives the names of all assets in that folder, any other name itself.
    std::vector<std::string> Expand(const AssetFiles& kind, const std::string& pattern) const;

private:
    using Maker = std::shared_ptr<Asset> (*)(AssetLibrary&, const std::string&);

    template <class T>
    static std::shared_ptr<Asset> Make(AssetLibrary& assets, const std::string& name) {
        if constexpr (requires { T::Load(assets, name); }) {
            return T::Load(assets, name);
        } else {
            auto asset = std::make_shared<T>();
            TypeOf<T>().ReadFields(asset.get(), Reader(assets.Parsed(T::Files.PathOf(name))));
            return asset;
        }
    }

    std::shared_ptr<Asset> Load(std::type_index type, const std::string& name, Maker make, std::string_view user);

    const ContentFiles& files;
    std::map<std::string, Document> documents;
    // Null while the asset is being made.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> loaded;
    // While an asset is being made: who named it, or the asset that it is made for; empty when nobody said.
    std::string usedAt;
};

// The current world's library.
AssetLibrary& Assets();

// A table of texts, read whole.
class TextAsset final : public Asset {
public:
    static constexpr AssetFiles Files{"text", ".tsv"};
    // Two hundred times the largest table of the game, and more than the text of the longest novels. An honest table
    // takes about two and a half times its size once read; a damaged one, cut at every character, up to thirty times
    // while it is read.
    static constexpr std::size_t MaxBytes = std::size_t{4} << 20;
    // A table larger than MaxBytes, as stored or in UTF-8, is logged by name and loads as one that holds nothing, so
    // that the game goes on without its texts; a missing one throws a ContentError.
    static std::shared_ptr<TextAsset> Load(AssetLibrary& assets, const std::string& name);

    // Where it was read from, for messages.
    std::string path;
    // In UTF-8 when it was stored in UTF-16 with a byte-order mark, and without a mark of UTF-8; otherwise as stored,
    // not yet checked to be UTF-8.
    std::string bytes;
    // When it was too large to be read, which has been logged.
    bool isLeftOut = false;
};

}  // namespace Engine
