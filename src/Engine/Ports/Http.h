#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// A download that goes beyond either of these fails.
struct HttpLimits {
    float seconds = 20;
    std::size_t bytes = std::size_t{16} << 20;
};

struct HttpAnswer {
    // 0 when no server answered.
    int status = 0;
    std::string body;
    // Why the transfer broke off; empty when it was completed, whatever its status.
    std::string error;
};

// One GET under way. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    // Set by Http::Poll once the transfer has ended.
    std::optional<HttpAnswer> answer;
};

// The way to the web. It follows redirects, speaks nothing but http and https, and checks certificates. Neither
// operation waits for the network.
class Http {
public:
    virtual ~Http() = default;

    // The transfer must not outlive the port.
    virtual std::unique_ptr<HttpTransfer> Get(const std::string& url, const HttpLimits& limits) = 0;
    // Moves all transfers on.
    virtual void Poll() = 0;
    // Requests are likely to come: a port may get ready for them now, off the frame, instead of at the first.
    virtual void Prepare() {}
};

}  // namespace Engine
