/*
 * Turns failures into readable text: a bare class name for null references, and the culprit's path
 * before the message of an exception that Guarded caught.
 */
#include "Engine/Core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace Engine {

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Searching back from the first '<' ignores scopes inside template arguments:
    // Engine::Type<Engine::Canvas> becomes Type<Engine::Canvas>.
    const auto scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

void ThrowNullRef(const std::type_info& pointerType) {
    throw NullRefError("followed a null reference to a " + ShortTypeName(pointerType));
}

void LogFailure(const Tracked* culprit, const std::exception& error) {
    const std::string path = culprit ? culprit->Path() : "";
    Log::Error("{}{}{}", path, path.empty() ? "" : ": ", error.what());
}

}  // namespace Engine
