#include "Engine/Core/Log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink = Terminal(Level::Warning);
    return sink;
}

}  // namespace

void Write(Level level, std::string_view message) {
    CurrentSink()(level, message);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

Sink Terminal(Level least) {
    return [least](Level level, std::string_view message) {
        if (level < least) return;
        const char* prefix = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
        std::fputs(fmt::format("{}: {}\n", prefix, message).c_str(), stderr);
    };
}

Redirect::Redirect(Sink sink) : previous(std::exchange(CurrentSink(), std::move(sink))) {}

Redirect::~Redirect() {
    CurrentSink() = std::move(previous);
}

}  // namespace Engine::Log
