#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "OrvikUtils/Cache/TimedCache.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Orvik::Imagine::UriImage {

// Downloads textures by URI and keeps them for some hours. All who ask for a URI while it is on its way share the one
// download. It must be held by a std::shared_ptr.
class UriImageProvider final : public Engine::Asset, public std::enable_shared_from_this<UriImageProvider> {
public:
    using SharedTexture = std::shared_ptr<Engine::Texture>;
    // Gets no texture after a failure. It may be empty.
    using Callback = std::function<void(const SharedTexture&)>;

    static constexpr Engine::AssetFiles Files{"assets", ".yaml"};
    static void Describe(Engine::Type<UriImageProvider>& type);

    // A cached texture is delivered before this returns. Whether a download is cached is up to the caller that began
    // it; when that caller's worker stops, all who wait for the download get no texture.
    void Get(Engine::Component& worker, const std::string& uri, const Callback& callback, bool cache);
    // The same, as a routine for the caller to start.
    Routine GetRoutine(const std::string& uri, const Callback& callback, bool cache);
    // Serves those who wait for a URI in the order they asked; with `clear` they wait no longer.
    void InvokeCallbacks(const std::string& uri, const SharedTexture& texture, bool clear);

    float keepHours = 1;
    bool logErrors = true;

private:
    class Watch;

    struct Waiting {
        Engine::RoutineHandle download;
        std::vector<Callback> list;
    };

    static Routine Download(std::shared_ptr<UriImageProvider> self, std::string uri, Callback callback, bool cache);
    SharedTexture Cached(const std::string& uri) const;
    void FailIfAbandoned(const std::string& uri);

    std::map<std::string, Cache::TimedCache<SharedTexture>> cache;
    // Has an entry exactly while that URI is being downloaded.
    std::map<std::string, Waiting> callbacks;
};

}  // namespace Orvik::Imagine::UriImage
