#include "Platform/Graphics/TextureCache.h"

#include <gmock/gmock.h>

#include "Engine/Rendering/Texture.h"
#include "Platform/Graphics/GlGraphics.h"

using namespace Engine;
using Platform::TextureCache;

namespace {

// Drawing one picture makes the process's offscreen context current.
class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override { graphics.Capture(Picture{.size = {1, 1}, .background = Color(0, 0, 0, 1)}); }

    // Whether it is whole on the graphics processor.
    bool Draw(const Texture& texture) {
        const bool isWhole = cache.Bind({.style = {.texture = &texture}});
        cache.EndFrame();
        return isWhole;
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

// Rows of 8 KiB, so that a band holds 512 of them.
TEST_F(TextureCacheTest, ALargePictureGoesUpABandAFrameUnlessItsPixelsChange) {
    const auto large = std::make_shared<Texture>(Pixels(2048, 1025));
    std::vector<bool> whole;
    for (int frame = 0; frame < 4; ++frame) whole.push_back(Draw(*large));
    EXPECT_THAT(whole, testing::ElementsAre(false, false, true, true));

    // As a video's do each frame: waiting for the bands, it would never be shown.
    for (int frame = 0; frame < 2; ++frame) {
        large->EditPixels();
        EXPECT_TRUE(Draw(*large));
    }
    // What is small goes up whole.
    EXPECT_TRUE(Draw(Texture(Pixels(1024, 1024))));
}

}  // namespace
