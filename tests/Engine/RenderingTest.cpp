#include <thread>

#include "Engine/Rendering/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Stage.h"
#include "Platform/Viewport.h"
#include "Support/Screenshots.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

constexpr Vec3 Red{1, 0, 0};
constexpr Vec3 Green{0, 1, 0};
constexpr Vec3 Blue{0, 0, 1};
constexpr Vec2 MiddlePixel{45, 80};

auto Shows(Vec3 color) {
    return IsNear(color, 0.02f);
}

// Red and green above, blue and half-transparent white below.
std::shared_ptr<Texture> Quarters() {
    Pixels pixels(2, 2);
    pixels.bytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->filter = TextureFilter::Point;
    return texture;
}

// Rectangles on the screen, as a canvas hands them over.
class Rectangles : public Tracked, public Drawable {
public:
    Rectangles() { Stage::Show(this); }

    void Add(Rect rect, Color color, Paint paint = {}, int sortingOrder = 0) {
        entries.push_back({rect, color, paint, sortingOrder});
    }

    void Draw(Frame& frame) override {
        for (const auto& [rect, color, paint, sortingOrder] : entries) {
            std::vector<Vertex> corners;
            for (const Vec2 share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                corners.push_back({Vec3(rect.min + rect.size * share, 0), {share.x, 1 - share.y}, color});
            }
            frame.OnScreen(sortingOrder).AddQuads(paint, corners);
        }
    }

private:
    std::vector<std::tuple<Rect, Color, Paint, int>> entries;
};

class RenderingTest : public WorldTest {
public:
    RenderingTest() { world->screenSize = MiddlePixel * 2.f; }

    // Seen against black from above and behind, with the origin in the middle of the screen.
    void LoadWorld(const std::string& objects) {
        LoadYaml("- {name: Eye, Transform: {position: [0, 10, -10], rotation: [45, 0, 0]}, Camera: {}}\n" + objects);
    }

    static Vec3 SeenAt(Vec3 worldPoint) {
        return ColorAt(Stage::CaptureScreen(), Camera::Main()->WorldToScreen(worldPoint));
    }

    int DrawCalls() { return world->Use<Stage>().DrawCalls(); }
};

TEST_F(RenderingTest, EveryShapeOfScreenShowsTheSameWidthAndRaysGoBackThroughTheirPoints) {
    LoadWorld("");
    const Vec3 point{2, 0, 3};
    std::vector<float> shares;
    for (const Vec2 size : {Vec2(900, 2100), Vec2(1080, 1920), Vec2(600, 800)}) {
        world->screenSize = size;
        const Vec3 seen = Camera::Main()->WorldToScreen(point);
        EXPECT_GT(seen.x, size.x / 2);
        EXPECT_GT(seen.y, size.y / 2);
        EXPECT_NEAR(seen.z, 23 / std::sqrt(2.f), 1e-3f);
        const Ray ray = Camera::Main()->RayThrough(seen);
        EXPECT_THAT(ray.direction, IsNear(glm::normalize(point - ray.origin)));
        shares.push_back(Camera::Main()->ScreenToViewport(seen).x);
    }
    EXPECT_THAT(shares, testing::Each(testing::FloatNear(shares[0], 1e-5f)));
}

TEST(ViewportTest, AWindowWiderThanThreeToFourShowsThatShapeInItsMiddle) {
    using Platform::Viewport;
    EXPECT_EQ(Viewport::Within({540, 960}).size, glm::ivec2(540, 960));
    EXPECT_EQ(Viewport::Within({1920, 1080}).size, glm::ivec2(810, 1080));
    EXPECT_EQ(Viewport::Within({1920, 1080}).origin, glm::ivec2(555, 0));
    EXPECT_GT(Viewport::Within({300, 0}).size.x, 0);
}

TEST_F(RenderingTest, ARayHitsTheNearestEnabledColliderOfItsLayersWithinItsLength) {
    LoadYaml(R"(
- {name: Far, layer: 6, Transform: {position: [0, 0, 20]}, BoxCollider: {size: 2}}
- {name: Turned, layer: 6, Transform: {position: [3, 0, 10], rotation: [0, 90, 0], scale: 2}, BoxCollider: {size: [1, 1, 4]}}
- {name: Near, Transform: {position: [0, 0, 5]}, BoxCollider: {}}
- {name: Behind, Transform: {position: [0, 0, -3]}, BoxCollider: {}}
- {name: Beside, Transform: {position: [0, 0, 2]}, BoxCollider: {center: [0, 1, 0]}}
)");
    const auto hit = [](float length, LayerMask layers) {
        const auto found = CastRay({}, length, layers);
        return found ? fmt::format("{} {:.1f}", found->collider->Object().Name(), found->distance) : "nothing";
    };
    EXPECT_EQ(hit(100, {}), "Near 4.5");
    EXPECT_EQ(hit(100, {1 << 6}), "Turned 9.0");
    Object("Turned").SetActive(false);
    EXPECT_EQ(hit(100, {1 << 6}), "Far 19.0");
    EXPECT_EQ(hit(18, {1 << 6}), "nothing");
}

TEST_F(RenderingTest, ATileShowsItsPictureUprightInTheScenesLightAndHasNoBack) {
    LoadWorld("- {name: Card, MeshRenderer: {shape: tile, size: 4}, SceneLight: {color: [1, 0.5, 1]}}");
    Material& material = *Get<MeshRenderer>("Card").OwnMaterial();
    material.texture = Quarters();
    EXPECT_THAT(SeenAt({-1, 0, 1}), Shows(Red));
    EXPECT_THAT(SeenAt({1, 0, 1}), Shows(Green / 2.f));
    material.unlit = true;
    EXPECT_THAT(SeenAt({1, 0, -1}), Shows(Vec3(0.5f)));
    material.tiling = Vec2(2);
    EXPECT_THAT(SeenAt({0.5f, 0, -0.5f}), Shows(Red));

    Object("Card").GetTransform().SetLocalEuler({0, 0, 180});
    EXPECT_EQ(ShareOf(Stage::CaptureScreen(), Vec3(0)), 1);
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(RenderingTest, ARegionShowsPartOfAPictureAndBeyondItsEdgeTheRim) {
    LoadWorld("- {name: Ground, MeshRenderer: {shape: tile, size: 4, region: [1, 0, 1, 1]}}");
    MeshRenderer& ground = Get<MeshRenderer>("Ground");
    ground.OwnMaterial()->texture = Quarters();
    EXPECT_THAT(SeenAt({-1, 0, -1}), Shows(Green));
    ground.region = {-3, 0, 4, 2};
    EXPECT_THAT(SeenAt({-1.5f, 0, 1}), Shows(Red));
    EXPECT_THAT(SeenAt({-1.5f, 0, -1}), Shows(Blue));
}

TEST_F(RenderingTest, WhatIsNearerOrHigherHidesTheRestWhateverTheOrderOfTheScene) {
    LoadWorld(R"(
- {name: Near, Transform: {position: [-2, 1, 0]}, MeshRenderer: {size: [1, 2], color: blue}}
- {name: Far, Transform: {position: [-2, 1, 1]}, MeshRenderer: {size: [2, 2], color: white}}
- name: Figure
  Transform: {position: [2, 1, 0]}
  MeshRenderer:
    material: {unlit: true}
    parts: [{shape: sphere, position: [0, 0.5, -0.5], color: blue}, {shape: box, size: 1.2, color: white}]
- {name: Card, Transform: {position: [0, 0.01, -1]}, MeshRenderer: {shape: tile, size: 6, color: red}}
- {name: Ground, MeshRenderer: {shape: tile, size: 100, color: "#00FF00"}}
)");
    EXPECT_THAT(SeenAt({0, 0, 1}), Shows(Red));
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Green));
    EXPECT_THAT(SeenAt({-2, 1.5f, 0}), Shows(Blue));
    EXPECT_THAT(SeenAt({2, 1.5f, -0.5f}), Shows(Blue));
    EXPECT_EQ(ShareOf(Stage::CaptureScreen(), Vec3(0)), 0);
}

TEST_F(RenderingTest, LeavingOutWhatLiesUnderCardsChangesNoPixel) {
    world->screenSize = {540, 960};
    LoadWorld(R"(
- {name: Ground, MeshRenderer: {shape: tile, size: 100, color: "#00FF00"}}
- {name: Shadow, Transform: {position: [-1.7, 0.1, 0]}, MeshRenderer: {shape: tile, size: 4, color: "#00000040"}}
- {name: Card, Transform: {position: [-2, 0.2, 0]}, MeshRenderer: {shape: tile, size: 3, material: cards/back}}
- {name: Turning, Transform: {position: [0, 1, 5], rotation: [0, 30, 40]}, MeshRenderer: {shape: tile, size: 4, material: cards/back}}
- {name: Fading, Transform: {position: [2, 0.2, 0]}, MeshRenderer: {shape: tile, size: 3, material: cards/back, color: "#FFFFFF80"}}
- name: Burning
  Transform: {position: [0, 0.2, -4]}
  MeshRenderer: {shape: tile, size: 3, material: {texture: cards/back, floats: {_Cutoff: 0.5}}}
)");
    const auto card = Assets().Load<Texture>("cards/back");
    ASSERT_FALSE(card->OpaqueCore());
    const Pixels whole = Stage::CaptureScreen();
    ASSERT_TRUE(card->OpaqueCore());
    const Pixels cut = Stage::CaptureScreen();
    const auto isAlike = [](int a, int b) { return std::abs(a - b) < 12; };
    EXPECT_TRUE(std::ranges::equal(whole.bytes, cut.bytes, isAlike));
}

TEST_F(RenderingTest, EverySolidIsSeenFromOutsideAndIsBrighterTowardTheLight) {
    for (const char* shape : {"box", "sphere", "cone", "cylinder"}) {
        LoadWorld(fmt::format(R"(
- name: Solid
  Transform: {{rotation: [0, 45, 0]}}
  SceneLight: {{direction: [1, 0, 0], shadeColor: black}}
  MeshRenderer: {{shape: {}, size: 6}}
)",
                              shape));
        EXPECT_GT(SeenAt({-1.5f, -1, -1.5f}).r, SeenAt({1.5f, -1, -1.5f}).r + 0.3f) << shape;
    }
}

TEST_F(RenderingTest, ADissolveEatsEvenlyBehindAGlowingEdgeAndOnlyItsOwnRenderer) {
    AddFile("templates/Wall.yaml",
            "{name: Wall, MeshRenderer: {shape: tile, size: 100, color: blue, "
            "material: {floats: {_Dissolve: 0}, edgeColor: red}}}");
    LoadWorld("- {name: Wall, template: Wall}");
    const auto twin = Object("Wall").Instantiate();
    twin->SetActive(false);

    for (const std::string name : {"_Dissolve", "_Cutoff"}) {
        Material& material = *Get<MeshRenderer>("Wall").OwnMaterial();
        material.SetFloat(name, 0.5f);
        const Pixels half = Stage::CaptureScreen();
        EXPECT_NEAR(ShareOf(half, Vec3(0)), 0.42f, 0.12f);
        EXPECT_NEAR(ShareOf(half, Blue), 0.42f, 0.12f);
        EXPECT_GT(ShareOf(half, Red, 0.4f), 0.02f);
        material.SetFloat(name, 1);
        EXPECT_EQ(ShareOf(Stage::CaptureScreen(), Vec3(0)), 1);
        EXPECT_EQ(twin->Get<MeshRenderer>()->SharedMaterial()->DissolvedShare(), 0);
        material.SetFloat(name, 0);
        EXPECT_EQ(ShareOf(Stage::CaptureScreen(), Blue), 1);
    }
}

TEST_F(RenderingTest, TheScreensLayersAreSortedClippedAndBlended) {
    Material glow;
    glow.additive = true;
    Rectangles screen;
    screen.Add({{0, 0}, {90, 40}}, {0, 0, 1, 0.5f}, {.clip = Rect{{0, 0}, {30, 160}}}, 1);
    screen.Add({{60, 0}, {30, 40}}, {0, 1, 0, 1}, {.material = &glow}, 1);
    screen.Add({{0, 0}, {90, 80}}, {1, 0, 0, 1});
    const Pixels pixels = Stage::CaptureScreen();
    EXPECT_THAT(ColorAt(pixels, {29, 20}), Shows((Red + Blue) / 2.f));
    EXPECT_THAT(ColorAt(pixels, {30, 20}), Shows(Red));
    EXPECT_THAT(ColorAt(pixels, {70, 20}), Shows(Red + Green));
    EXPECT_THAT(ColorAt(pixels, {29, 80}), Shows(Vec3(0)));
}

TEST_F(RenderingTest, PiecesShareADrawCallOnlyWhereThePictureStaysTheSame) {
    const auto texture = Quarters();
    Rectangles screen;
    for (const float x : {0.f, 30.f, 60.f}) {
        screen.Add({{x, 0}, {20, 20}}, White);
        screen.Add({{x, 0}, {20, 20}}, White, {.texture = texture.get()});
    }
    screen.Add({{0, 200}, {20, 20}}, White.WithAlpha(0.5f));
    screen.Add({{0, 0}, {20, 20}}, White.WithAlpha(0));
    EXPECT_THAT(ColorAt(Stage::CaptureScreen(), {65, 15}), Shows(Red));
    EXPECT_EQ(DrawCalls(), 2);

    screen.Add({{60, 0}, {20, 20}}, Black);
    EXPECT_THAT(ColorAt(Stage::CaptureScreen(), {65, 15}), Shows(Vec3(0)));
    EXPECT_EQ(DrawCalls(), 3);

    screen.Add({{0, 0}, Screen::Size()}, {0, 0, 1, 1});
    EXPECT_EQ(ShareOf(Stage::CaptureScreen(), Blue), 1);
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(RenderingTest, EditedPixelsShowAtTheNextDrawAndInkTakesItsTint) {
    Texture ink(Pixels(1, 1, PixelFormat::Alpha));
    Rectangles screen;
    screen.Add({{0, 0}, Screen::Size()}, {0, 1, 0, 1}, {.texture = &ink});
    world->RunFrame(FrameSeconds, true);
    EXPECT_THAT(ColorAt(Stage::CaptureScreen(), MiddlePixel), Shows(Vec3(0)));
    *ink.EditPixels().At(0, 0) = 128;
    EXPECT_THAT(ColorAt(Stage::CaptureScreen(), MiddlePixel), Shows(Green / 2.f));
}

TEST_F(RenderingTest, ResamplingByPointsKeepsEveryChannelAndWhichWayIsUp) {
    const auto source = Quarters();
    const auto larger = source->Resampled(6, 4);
    ASSERT_EQ(larger->Size(), Vec2(6, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const std::uint8_t* pixel = larger->HeldPixels().At(x, y);
            EXPECT_TRUE(std::equal(pixel, pixel + 4, source->HeldPixels().At(x / 3, y / 2))) << x << ", " << y;
        }
    }
    EXPECT_THROW(source->Resampled(0, 4), std::invalid_argument);
}

TEST_F(RenderingTest, OnlyWholePicturesOfASafeSizeAreDecoded) {
    const std::string png = world->Files().Read("art/ui/button.png");
    ASSERT_TRUE(Texture::Decode(png));
    EXPECT_EQ(Texture::Decode(png)->Size(), Assets().Load<Sprite>("ui/button")->Size());
    EXPECT_EQ(Assets().Load<Sprite>("ui/button")->border, Vec4(48));

    std::string huge = png;
    huge[17] = 1;
    EXPECT_FALSE(PictureHeader::Read(huge));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 20), png.substr(0, 200),
                                     std::string("\xFF\xD8\xFF\xE0\0\0\xFF", 7), huge}) {
        EXPECT_FALSE(Texture::Decode(bytes));
        TextureDecoding decoding = Texture::DecodeOffFrame(bytes);
        WaitUntil(Patience, "the decoder to refuse what is not a picture", [&] { return decoding.IsDone(); });
        EXPECT_FALSE(decoding.Result());
    }
    // What the header refuses never reaches a decoder.
    EXPECT_TRUE(Texture::DecodeOffFrame(huge).IsDone());

    TextureDecoding decoding = Texture::DecodeOffFrame(png);
    WaitUntil(Patience, "a picture to be decoded", [&] { return decoding.IsDone(); });
    ASSERT_TRUE(decoding.Result());
    EXPECT_EQ(decoding.Result(), decoding.Result());
    EXPECT_TRUE(decoding.Result()->HeldPixels().bytes == Texture::Decode(png)->HeldPixels().bytes);
    // The port waits for what it has under way only when it goes.
    Texture::DecodeOffFrame(png);
}

TEST_F(RenderingTest, AMissingOrDamagedPictureIsDrawnAsNothingAndReportedOnce) {
    AddFile("art/torn.png", world->Files().Read("art/cards/back.png").substr(0, 300));
    for (const std::string name : {"nothing", "torn"}) {
        LoadWorld(fmt::format("- {{name: Card, MeshRenderer: {{material: {}, size: 5}}}}", name));
        for (int frame = 0; frame < 3; ++frame) world->RunFrame(FrameSeconds, true);
        EXPECT_THAT(SeenAt(Vec3(0)), Shows(Vec3(0))) << name;
        // Read again, as when it goes up with mipmaps or after a while undrawn: the error is not repeated.
        EXPECT_EQ(Assets().Load<Texture>(name)->ReadPixels().bytes.size(), 4U);
        EXPECT_EQ(log.Count(fmt::format("art/{}.png", name)), 1) << name;
        EXPECT_TRUE(log.TakeError(fmt::format("art/{}.png", name))) << name;
    }
}

}  // namespace
