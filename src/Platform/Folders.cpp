/*
 * Asks SDL for the program's folder and frees SDL's string after copying it.
 */
#include "Platform/Folders.h"

#include <SDL.h>

#include <memory>

std::string Platform::ExecutableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "";
}
