#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Engine/Core/Ref.h"

namespace Engine {

struct NullRefError : std::logic_error {
    using logic_error::logic_error;
};

struct InvalidOperationError : std::logic_error {
    using logic_error::logic_error;
};

struct NotImplementedError : std::logic_error {
    using logic_error::logic_error;
};

// A scene, template or asset that is missing or malformed.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A ContentError whose message already says in which file and on which line.
struct LocatedContentError : ContentError {
    using ContentError::ContentError;
};

// A file larger than its kind allows, of which nothing was read.
struct FileTooLargeError : ContentError {
    using ContentError::ContentError;
};

// The class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

void LogFailure(const Tracked* culprit, const std::exception& error);

// Runs a callback so that an exception costs an error log and not the frame.
template <class Action>
void Guarded(const Ref<const Tracked>& culprit, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogFailure(culprit.Get(), error);
    }
}

}  // namespace Engine
