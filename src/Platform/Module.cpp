#include "Platform/Module.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "Platform/Folders.h"

namespace Platform {
namespace {

constexpr const char* FactoryName = "MakePort";
// Seen from the executable: in a build folder, and when installed.
constexpr const char* ModuleFolders[] = {"", "../lib/lumenfold/"};

std::string Locate(const std::string& file) {
    const std::string base = ExecutableFolder();
    if (base.empty()) return file;
    for (const char* folder : ModuleFolders) {
        std::string path = std::filesystem::path(base) / folder / file;
        if (std::error_code ignored; std::filesystem::exists(path, ignored)) return path;
    }
    return file;
}

}  // namespace

void* FindModuleFactory(const std::string& module) {
    // Never unloaded: a name lookup that was cancelled may still be running in it.
    void* library = SDL_LoadObject(Locate("liblumenfold-" + module + ".so").c_str());
    void* factory = library ? SDL_LoadFunction(library, FactoryName) : nullptr;
    if (!factory) throw std::runtime_error(SDL_GetError());
    return factory;
}

}  // namespace Platform
