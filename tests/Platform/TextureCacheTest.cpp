#include "Platform/Graphics/TextureCache.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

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

// What the graphics processor holds of the texture bound last, as premultiplied RGBA.
std::vector<std::uint8_t> BoundTexels(int width, int height) {
    GLint texture = 0;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const Platform::GlFramebuffer framebuffer(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), 0);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    } else {
        ADD_FAILURE() << "the texture cannot be read back";
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return texels;
}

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

// Every byte differs from its neighbours, so that a band that went up a row off, short or from the wrong rows shows.
// Changed pixels go up whole, as a texture from the content does.
TEST_F(TextureCacheTest, APictureSentInBandsHoldsThePixelsOfThatPictureSentWhole) {
    std::mt19937 random(7);
    for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Rgb}) {
        Pixels pixels(2048, 1025, format);
        std::generate(pixels.bytes.begin(), pixels.bytes.end(), [&] { return static_cast<std::uint8_t>(random()); });
        const auto banded = std::make_shared<Texture>(pixels);
        const auto whole = std::make_shared<Texture>(pixels);
        whole->EditPixels();

        int frames = 1;
        for (; !Draw(*banded) && frames < 10; ++frames) continue;
        ASSERT_EQ(frames, format == PixelFormat::Rgba ? 3 : 2) << "bands of " << pixels.RowBytes() << " bytes a row";
        const auto sent = BoundTexels(pixels.width, pixels.height);
        ASSERT_TRUE(Draw(*whole));
        const auto expected = BoundTexels(pixels.width, pixels.height);

        const auto [differs, _] = std::mismatch(sent.begin(), sent.end(), expected.begin());
        EXPECT_TRUE(differs == sent.end()) << "from row " << (differs - sent.begin()) / (pixels.width * 4) << " on, of "
                                           << pixels.height << ", in bands of " << pixels.RowBytes() << " bytes a row";
    }
}

}  // namespace
