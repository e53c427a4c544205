#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Data/Assets.h"
#include "Engine/Ports/Video.h"

namespace Engine {

// A video file of the content. It is streamed from disk, and not touched before it is used.
class VideoClip final : public Asset {
public:
    static constexpr AssetFiles Files{"video", ".mp4"};
    // A missing file is logged; the clip then fails to open, as a damaged one does.
    static std::shared_ptr<VideoClip> Load(AssetLibrary& assets, const std::string& name);

    explicit VideoClip(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    // Throws a std::runtime_error when the file is missing or is no video.
    std::unique_ptr<VideoDecoder> Open();
    // All zero for a file that cannot be opened.
    const VideoInfo& Info();

private:
    std::string path;
    std::optional<VideoInfo> info;
};

}  // namespace Engine
