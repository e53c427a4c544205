#include "Engine/Data/Assets.h"

#include <fmt/core.h>

#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Unicode/Unicode.h"

namespace Engine {
namespace {

// Gives a variable another value for as long as it lives, and then back the one it had, however the scope is left.
template <class T>
class Scoped {
public:
    Scoped(T& variable, T value) : variable(variable), kept(std::exchange(variable, std::move(value))) {}
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped() { variable = std::move(kept); }

private:
    T& variable;
    T kept;
};

}  // namespace

std::string AssetFiles::PathOf(std::string_view name) const {
    return fmt::format("{}{}{}{}", folder, folder.empty() ? "" : "/", name, extension);
}

const Document& AssetLibrary::Parsed(const std::string& path) {
    auto found = documents.find(path);
    if (found == documents.end())
        found = documents.emplace(path, Document::Parse(path, files.Read(path, Document::MaxBytes))).first;
    return found->second;
}

std::vector<std::string> AssetLibrary::Expand(const AssetFiles& kind, const std::string& pattern) const {
    if (pattern != "*" && !pattern.ends_with("/*")) return {pattern};
    const std::string prefix = pattern.substr(0, pattern.size() - 1);
    const std::string path = kind.PathOf(pattern);
    auto names = files.List(path.substr(0, path.rfind('/')), kind.extension);
    if (names.empty()) throw ContentError("there is no file " + path);
    for (auto& name : names) name.insert(0, prefix);
    return names;
}

std::shared_ptr<Asset> AssetLibrary::Load(std::type_index type, const std::string& name, Maker make,
                                          std::string_view user) {
    const auto [entry, isNew] = loaded.try_emplace({type, name});
    if (!isNew) {
        if (!entry->second) throw ContentError(name + " contains itself");
        return entry->second;
    }
    // An asset made for another, such as a picture for a sprite, is used where that one is.
    const Scoped<std::string> namedBy(usedAt, user.empty() ? usedAt : std::string(user));
    try {
        entry->second = make(*this, name);
    } catch (...) {
        loaded.erase(entry);
        throw;
    }
    entry->second->SetName(name.substr(name.rfind('/') + 1));
    return entry->second;
}

void AssetLibrary::LogGoingOnWithout(std::string_view problem, std::string_view outcome) const {
    Log::Error("{}{}{}, so {}", usedAt, usedAt.empty() ? "" : ": ", problem, outcome);
}

AssetLibrary& Assets() {
    return World::Current().GetAssets();
}

std::shared_ptr<TextAsset> TextAsset::Load(AssetLibrary& assets, const std::string& name) {
    auto asset = std::make_shared<TextAsset>();
    asset->path = Files.PathOf(name);
    try {
        asset->bytes = Unicode::ToUtf8(assets.Files().Read(asset->path, MaxBytes));
    } catch (const FileTooLargeError& error) {
        Log::Error("{}, so its texts are left out", error.what());
        asset->isLeftOut = true;
        return asset;
    }
    // What a table costs once read follows from its text, which UTF-16 can hold in two thirds of the bytes.
    if (asset->bytes.size() > MaxBytes) {
        Log::Error("{}: the file is larger than {} bytes in UTF-8, so its texts are left out", asset->path, MaxBytes);
        asset->bytes = {};
        asset->isLeftOut = true;
    }
    return asset;
}

}  // namespace Engine
