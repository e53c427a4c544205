#pragma once

#include <memory>
#include <string>

namespace Platform {

// The address of the factory that a module exports. Throws when the module cannot be loaded.
void* FindModuleFactory(const std::string& module);

// Loads a module of Platform/Modules and makes the port that it implements. libcurl and FFmpeg bring more than a
// hundred shared libraries with them; in modules, they cost time and memory only once they are used.
template <class Port>
std::unique_ptr<Port> OpenModule(const std::string& module) {
    std::unique_ptr<Port> port;
    reinterpret_cast<void (*)(std::unique_ptr<Port>&)>(FindModuleFactory(module))(port);
    return port;
}

}  // namespace Platform
