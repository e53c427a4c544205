#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// What the start of a PNG or JPEG file says, known without decoding it.
struct PictureHeader {
    // Nothing for any other file, and for a picture that is empty or too large to be decoded safely.
    static std::optional<PictureHeader> Read(std::string_view bytes);

    // What every device can hold as a texture.
    static constexpr int MaxSide = 4096;

    int width = 0;
    int height = 0;
    bool isOpaque = false;
};

}  // namespace Engine
