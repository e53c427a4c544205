/*
 * Sends messages to a single current sink, after masking the user info it finds in URLs. The sink
 * starts out as a terminal writer for warnings and errors, and a Redirect replaces it for as long
 * as it lives.
 */
#include "Engine/Core/Log.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink = Terminal(Level::Warning);
    return sink;
}

bool IsSchemeCharacter(char character) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '+' || character == '-' ||
           character == '.';
}

bool EndsAuthority(char character) {
    return character == '/' || character == '?' || character == '#' || character == '"' || character == '\'' ||
           std::isspace(static_cast<unsigned char>(character));
}

}  // namespace

std::string WithoutUserInfo(std::string_view message) {
    constexpr std::string_view Separator = "://";
    constexpr std::string_view Hidden = "***";
    std::string written;
    std::size_t done = 0;
    for (std::size_t separator = message.find(Separator); separator != std::string_view::npos;
         separator = message.find(Separator, separator + 1)) {
        if (separator == 0 || !IsSchemeCharacter(message[separator - 1])) continue;
        const std::size_t start = separator + Separator.size();
        std::size_t end = start;
        while (end < message.size() && !EndsAuthority(message[end])) ++end;
        // The last one: a password may hold an @ of its own.
        const std::size_t at = message.substr(start, end - start).rfind('@');
        if (at == std::string_view::npos) continue;
        written.append(message.substr(done, start - done)).append(Hidden);
        // Everything before done has been written or masked. It stops on the @ itself, which is
        // therefore copied with the text that follows.
        done = start + at;
        separator = done;
    }
    return written.append(message.substr(done));
}

void Write(Level level, std::string_view message) {
    // Without an @ there is nothing to mask, which spares the scan and a copy.
    if (message.find('@') == std::string_view::npos) return CurrentSink()(level, message);
    CurrentSink()(level, WithoutUserInfo(message));
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Formatting comes first, so that URLs passed as arguments are masked as well.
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
    // Puts back the sink found at construction, so nested redirects must end innermost first.
    CurrentSink() = std::move(previous);
}

}  // namespace Engine::Log
