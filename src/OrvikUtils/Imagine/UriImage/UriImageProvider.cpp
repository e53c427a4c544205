/*
 * Downloads and decodes pictures, sharing one download among all requests for a URI that arrive
 * while it runs. The first request opens an entry in `callbacks` and downloads; later ones only
 * add their callback to it. InvokeCallbacks removes the entry and serves the whole list. If the
 * downloading routine was stopped, FailIfAbandoned, called by Watch and by the next request,
 * serves null instead.
 */
#include "OrvikUtils/Imagine/UriImage/UriImageProvider.h"

#include "Engine/Network/WebRequest.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Routines/Scheduler.h"

using namespace Engine;

namespace Orvik::Imagine::UriImage {
namespace {

void Serve(const UriImageProvider::Callback& callback, const UriImageProvider::SharedTexture& texture) {
    // An empty callback is allowed; such a request can still fill the cache.
    if (callback) Guarded({}, [&] { callback(texture); });
}

}  // namespace

// A routine that is stopped has no last word, so the downloads under way are looked at once a frame.
class UriImageProvider::Watch final : public Engine::System {
public:
    void Add(std::shared_ptr<UriImageProvider> provider, std::string uri) {
        watched.emplace_back(std::move(provider), std::move(uri));
    }

    void Run(Phase phase) override {
        if (phase != Phase::Media) return;
        // The list is taken out first, because FailIfAbandoned can run callbacks that start
        // downloads and so call Add during this loop.
        for (auto& [provider, uri] : std::exchange(watched, {})) {
            provider->FailIfAbandoned(uri);
            if (provider->callbacks.contains(uri)) Add(std::move(provider), std::move(uri));
        }
    }

private:
    std::vector<std::pair<std::shared_ptr<UriImageProvider>, std::string>> watched;
};

void UriImageProvider::Describe(Type<UriImageProvider>& type) {
    type.Field("keepHours", &UriImageProvider::keepHours).Field("logErrors", &UriImageProvider::logErrors);
}

void UriImageProvider::Get(Component& worker, const std::string& uri, const Callback& callback, bool cache) {
    // No routine can start on an inactive object, and the caller must not be left waiting.
    if (!worker.Object().IsActiveInScene()) return Serve(callback, Cached(uri));
    // The routine belongs to the worker, so stopping it also ends a download for which other
    // callers wait.
    worker.StartRoutine(GetRoutine(uri, callback, cache));
}

Routine UriImageProvider::GetRoutine(const std::string& uri, const Callback& callback, bool cache) {
    // The provider must be owned by a shared pointer. Download takes its parameters by value, so
    // they stay valid while the routine is suspended.
    return Download(shared_from_this(), uri, callback, cache);
}

void UriImageProvider::InvokeCallbacks(const std::string& uri, const SharedTexture& texture, bool clear) {
    const auto waiting = callbacks.find(uri);
    if (waiting == callbacks.end()) {
        if (logErrors) Log::Info("UriImageProvider no callbacks for {}", uri);
        return;
    }
    // Cleared first, so that a callback that asks again begins a new download.
    const std::vector<Callback> list = waiting->second.list;
    // Erasing destroys the stored list, so the loop below runs over the copy.
    if (clear) callbacks.erase(waiting);
    for (const Callback& callback : list) Serve(callback, texture);
}

Routine UriImageProvider::Download(std::shared_ptr<UriImageProvider> self, std::string uri, Callback callback,
                                   bool cache) {
    if (const SharedTexture cached = self->Cached(uri)) {
        Serve(callback, cached);
        co_return;
    }
    // An entry left by a stopped download would make this request look like a later one, and it
    // would wait for a result that never comes.
    self->FailIfAbandoned(uri);
    const auto [waiting, isFirst] = self->callbacks.try_emplace(uri);
    waiting->second.list.push_back(std::move(callback));
    // Three requests during one download make one web request and three callbacks.
    if (!isFirst) co_return;
    // Set before the first co_await, because an entry without a running download counts as
    // abandoned.
    waiting->second.download = World::Current().GetScheduler().Executing();
    World::Current().Use<Watch>().Add(self, uri);

    WebRequest request(uri);
    co_await request;
    SharedTexture texture;
    if (!request.HasFailed()) {
        TextureDecoding decoding = Texture::DecodeOffFrame(request.TakeBody());
        co_await decoding;
        texture = decoding.Result();
    }
    if (texture) {
        // The hours apply only when the URI has no cache entry yet; an existing entry is reused
        // and takes the new texture.
        if (cache) self->cache.try_emplace(uri, self->keepHours).first->second.Cache(texture);
    } else if (self->logErrors && request.HasFailed()) {
        Log::Info("UriImageProvider {} download error: {}", uri, request.Error());
    } else if (self->logErrors) {
        Log::Error("UriImageProvider {} download error: the answer is no image, or too large a one", uri);
    }
    // Comes after caching, so that a callback asking for the same URI again can be served from the
    // cache. After a failure the texture is null.
    self->InvokeCallbacks(uri, texture, true);
}

UriImageProvider::SharedTexture UriImageProvider::Cached(const std::string& uri) const {
    const auto found = cache.find(uri);
    return found == cache.end() ? nullptr : found->second.Get(nullptr, false);
}

void UriImageProvider::FailIfAbandoned(const std::string& uri) {
    const auto waiting = callbacks.find(uri);
    // A download that finishes erases its entry, so an entry without a running download was
    // stopped on the way. Its waiters get null, which they take as failure.
    if (waiting != callbacks.end() && !waiting->second.download) InvokeCallbacks(uri, nullptr, true);
}

}  // namespace Orvik::Imagine::UriImage
