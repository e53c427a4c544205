#include "Platform/Graphics/TextureCache.h"

#include <gtest/gtest.h>

#include "Engine/Rendering/Texture.h"
#include "Platform/Graphics/GlGraphics.h"

using namespace Engine;
using Platform::TextureCache;

namespace {

// Drawing one picture makes the process's offscreen context current.
class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override { graphics.Capture(Picture{.size = {1, 1}, .background = Color(0, 0, 0, 1)}); }

    void Draw(const Texture& texture) {
        cache.Bind({.style = {.texture = &texture}});
        cache.EndFrame();
    }

    Platform::GlGraphics graphics;
    TextureCache cache;
};

TEST_F(TextureCacheTest, ATextureThatIsGoneLeavesTheGraphicsProcessorWithTheNextFrame) {
    auto shared = std::make_shared<Texture>(Pixels(4, 4));
    const Texture held(Pixels(4, 4));
    Draw(*shared);
    Draw(held);
    EXPECT_EQ(cache.Count(), 2);

    shared.reset();
    EXPECT_EQ(cache.Count(), 2);
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 1);

    // One that is not shared can only be forgotten when it has not been drawn for a while.
    for (std::int64_t frame = 0; frame <= TextureCache::KeptFrames; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.Count(), 0);
}

}  // namespace
