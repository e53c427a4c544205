#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

// Records the developer log, and fails the test on any error that it did not take.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    // Whether an error containing this text was logged; it then counts as expected.
    bool TakeError(std::string_view text);
    // How many messages of any level contain this text.
    int Count(std::string_view text) const;

    // Those not yet taken.
    std::vector<std::string> errors;
    std::vector<std::string> messages;

private:
    Engine::Log::Redirect redirect;
};
