#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "Engine/Rendering/Picture.h"
#include "Engine/Rendering/Pixels.h"
#include "Platform/Graphics/Gl.h"

namespace Platform {

// Gives one level of the bound texture these pixels.
void Upload(const Engine::Pixels& pixels, int level = 0);
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

// The textures that the graphics processor holds. One goes up when it is first drawn, gets its mipmaps when it is
// first drawn small, and is released once it has not been drawn for a while, or at the end of the first frame drawn
// after it is gone. A large one that is not from the content and has never changed, such as a picture by URI, goes up
// a band of rows a frame instead of holding up one frame for all of it, and is not drawn until it is whole.
class TextureCache {
public:
    // The batch must have a texture. False while it is not whole on the graphics processor.
    bool Bind(const Engine::Picture::Batch& batch);
    void EndFrame();
    std::size_t Count() const { return entries.size(); }

    static constexpr std::int64_t KeptFrames = 1800;
    // What goes up of large textures in one frame.
    static constexpr std::size_t BandBytes = std::size_t{4} << 20;

private:
    struct Entry {
        GlTexture name{glGenTextures};
        // Of a texture that is owned by a shared pointer; any other stays for its frames.
        std::weak_ptr<const Engine::Texture> texture;
        bool isShared = false;
        std::uint64_t revision = 0;
        bool hasMipmaps = false;
        std::int64_t lastFrame = 0;
        // Of a texture that goes up in bands.
        int rowsUp = 0;
        int rows = 0;
    };

    // By the texture's id, and whether its rim was cleared.
    std::map<std::pair<std::uint64_t, bool>, Entry> entries;
    std::int64_t frame = 0;
    std::size_t bytesThisFrame = 0;
};

}  // namespace Platform
