#include "Engine/Video/VideoClip.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::Load(AssetLibrary& assets, const std::string& name) {
    auto clip = std::make_shared<VideoClip>(Files.PathOf(name));
    // The player says so again, and fails, each time it is asked to play it.
    if (!assets.Files().Exists(clip->path)) {
        assets.LogMissingFile(clip->path, "it shows nothing");
    }
    return clip;
}

std::unique_ptr<VideoDecoder> VideoClip::Open() {
    const std::string file = Assets().Files().Locate(path);
    if (file.empty()) throw ContentError("there is no such file");
    auto decoder = Port<Video>().Open(file);
    info = decoder->Info();
    return decoder;
}

const VideoInfo& VideoClip::Info() {
    try {
        if (!info) Open();
    } catch (const std::runtime_error&) {
        // It is the player that reports the failure, when it prepares.
        info.emplace();
    }
    return *info;
}

}  // namespace Engine
