/*
 * Collects redirected log messages, errors in a second list as well; errors still in that list at
 * destruction become test failures.
 */
#include "Support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : redirect([this](Engine::Log::Level level, std::string_view message) {
          messages.emplace_back(message);
          if (level == Engine::Log::Level::Error) errors.emplace_back(message);
      }) {}

LogWatch::~LogWatch() {
    for (const auto& error : errors) ADD_FAILURE() << "unexpected error log: " << error;
}

bool LogWatch::TakeError(std::string_view text) {
    const auto found = std::ranges::find_if(errors, Containing(text));
    if (found == errors.end()) return false;
    // Removes one match only, so an error logged twice must be taken twice. Its copy in messages
    // stays and still counts.
    errors.erase(found);
    return true;
}

int LogWatch::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(messages, Containing(text)));
}
