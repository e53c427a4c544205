#pragma once

#include <memory>
#include <string>

#include "Engine/Ports/Http.h"
#include "Engine/Routines/Routine.h"

namespace Engine {

// An HTTP GET that begins when it is made and ends in a later frame. Destroying it cancels it, so a request that is a
// local variable of a routine ends with that routine:
//     const WebRequest request(url);
//     co_await request;
class WebRequest {
public:
    explicit WebRequest(const std::string& url, const HttpLimits& limits = {});

    bool IsDone() const { return transfer->answer.has_value(); }
    Wait ToWait() const;

    // These throw until the request is done. A status that is no success counts as a failure.
    bool HasFailed() const { return !Error().empty(); }
    std::string Error() const;
    const std::string& Body() const { return transfer->answer.value().body; }
    // Leaves the body empty, so that a large one is not copied.
    std::string TakeBody() { return std::move(transfer->answer.value().body); }

private:
    std::unique_ptr<HttpTransfer> transfer;
};

}  // namespace Engine
