#include "Platform/ModuleHttp.h"

#include <stdexcept>

#include "Platform/Module.h"

using namespace Engine;

namespace Platform {

std::unique_ptr<HttpTransfer> ModuleHttp::Get(const std::string& url, const HttpLimits& limits) {
    try {
        if (!loaded) loaded = OpenModule<Http>("http");
        return loaded->Get(url, limits);
    } catch (const std::runtime_error& error) {
        auto failed = std::make_unique<HttpTransfer>();
        failed->answer = HttpAnswer{.error = error.what()};
        return failed;
    }
}

void ModuleHttp::Poll() {
    if (loaded) loaded->Poll();
}

}  // namespace Platform
