#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <optional>

#include "App/Startup.h"

// For the main files alone: the library behind this takes long to compile.
namespace App {

inline void AddSizeOption(CLI::App& command, std::optional<glm::ivec2>& size, const std::string& description) {
    const auto read = [&size](const std::string& text) {
        size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size in pixels, such as 540x960");
    };
    command.add_option_function<std::string>("--size", read, description)->type_name("WxH");
}

// The exit status, when the program is to end here: after the help, the version, or a wrong option and the usage.
inline std::optional<int> Parse(CLI::App& command, int argc, char** argv) {
    command.failure_message(CLI::FailureMessage::help);
    try {
        command.parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& error) {
        return command.exit(error);
    }
}

}  // namespace App
