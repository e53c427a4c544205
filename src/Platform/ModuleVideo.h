#pragma once

#include "Engine/Ports/Video.h"
#include "Platform/Module.h"

namespace Platform {

// Real video files, through the module that the first of them loads.
class ModuleVideo final : public Engine::Video {
public:
    std::unique_ptr<Engine::VideoDecoder> Open(const std::string& path) override {
        if (!loaded) loaded = OpenModule<Engine::Video>("video");
        return loaded->Open(path);
    }

private:
    std::unique_ptr<Engine::Video> loaded;
};

}  // namespace Platform
