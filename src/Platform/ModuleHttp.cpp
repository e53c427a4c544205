#include "Platform/ModuleHttp.h"

#include <SDL.h>

#include <stdexcept>

#include "Platform/Module.h"

using namespace Engine;

namespace Platform {
namespace {

std::unique_ptr<HttpTransfer> Failed(const std::string& error) {
    auto failed = std::make_unique<HttpTransfer>();
    failed->answer = HttpAnswer{.error = error};
    return failed;
}

std::unique_ptr<Http> OpenTheModule() {
    struct ErrorsFreed {
        // SDL keeps a thread's error text in storage that it frees only for threads of its own making.
        ~ErrorsFreed() { SDL_TLSCleanup(); }
    } freed;
    return OpenModule<Http>("http");
}

}  // namespace

// A request made before the module was there, which it then takes over.
class ModuleHttp::Waiting final : public HttpTransfer {
public:
    Waiting(ModuleHttp& http, std::string url, const HttpLimits& limits)
        : url(std::move(url)), limits(limits), http(http) {
        http.waiting.push_back(this);
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() override { http.waiting.remove(this); }

    const std::string url;
    const HttpLimits limits;
    std::unique_ptr<HttpTransfer> started;

private:
    ModuleHttp& http;
};

ModuleHttp::ModuleHttp(Opener open) : open(open ? std::move(open) : OpenTheModule) {}

// The transfers are gone by now; a module that is still loading is waited for.
ModuleHttp::~ModuleHttp() = default;

std::unique_ptr<HttpTransfer> ModuleHttp::Get(const std::string& url, const HttpLimits& limits) {
    if (loaded) return Start(url, limits);
    if (!failure.empty()) return Failed(failure);
    Prepare();
    return std::make_unique<Waiting>(*this, url, limits);
}

void ModuleHttp::Prepare() {
    if (!loaded && failure.empty() && !opening.valid()) opening = std::async(std::launch::async, open);
}

void ModuleHttp::Poll() {
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Whatever the opener throws, those waiting are answered, as is every later request.
        try {
            loaded = opening.get();
            if (!loaded) failure = "the module made no port";
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
        }
        if (!loaded && failure.empty()) failure = "the module could not be loaded";
        for (Waiting* transfer : waiting) {
            transfer->started = loaded ? Start(transfer->url, transfer->limits) : Failed(failure);
        }
    }
    if (loaded) loaded->Poll();
    for (Waiting* transfer : waiting) {
        if (transfer->started && transfer->started->answer && !transfer->answer) {
            transfer->answer = std::move(transfer->started->answer);
        }
    }
}

std::unique_ptr<HttpTransfer> ModuleHttp::Start(const std::string& url, const HttpLimits& limits) const {
    try {
        return loaded->Get(url, limits);
    } catch (const std::runtime_error& error) {
        return Failed(error.what());
    }
}

}  // namespace Platform
