#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The developer log. Without a Redirect, warnings and errors go to standard error. No message shows the user name or
// password of an address: "https://name:secret@host/" is written "https://***@host/".
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(arguments...));
}

// The message as it is written.
std::string WithoutUserInfo(std::string_view message);

// Prints the messages of at least this level to standard error.
Sink Terminal(Level least);

// Sends the log to a sink for as long as it lives.
class Redirect {
public:
    explicit Redirect(Sink sink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();

private:
    Sink previous;
};

}  // namespace Engine::Log
