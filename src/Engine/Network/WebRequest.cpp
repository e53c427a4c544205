/*
 * Starts an HTTP transfer through the port and judges its answer, while a system polls that port
 * in the media phase.
 */
#include "Engine/Network/WebRequest.h"

#include <fmt/core.h>

#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr int FirstSuccessStatus = 200;
constexpr int LastSuccessStatus = 299;

class Downloads final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Media) Port<Http>().Poll();
    }
};

}  // namespace

WebRequest::WebRequest(const std::string& url, const HttpLimits& limits) : transfer(Port<Http>().Get(url, limits)) {
    // Asking for the system puts the polling in place.
    World::Current().Use<Downloads>();
}

Wait WebRequest::ToWait() const {
    // Captures this request by address, so it must outlive the wait.
    return Wait([this] { return IsDone(); });
}

std::string WebRequest::Error() const {
    const HttpAnswer& answer = transfer->answer.value();
    // A transfer's own error goes before its status.
    if (!answer.error.empty()) return answer.error;
    if (answer.status >= FirstSuccessStatus && answer.status <= LastSuccessStatus) return {};
    return fmt::format("HTTP status {}", answer.status);
}

}  // namespace Engine
