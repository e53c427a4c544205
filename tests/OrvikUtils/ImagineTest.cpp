/*
 * Checks pictures of the rendered screen and the fitting of a texture into its parent. Screenshot
 * tests request a shot, run a frame so that it is taken, and read single pixels, with the pixels
 * copied inside the callback because the texture is by default destroyed after it. The fitting
 * tests rebuild a parent of 100 by 200 for each texture, angle and setting and compare the size
 * that Fit gives.
 */
#include "Engine/Rendering/Stage.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/RawImage.h"
#include "OrvikUtils/Imagine/RawImageAspectRatio.h"
#include "OrvikUtils/Imagine/Screenshot.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::Imagine;
using testing::ElementsAre;

namespace {

class Screenshots : public WorldTest {
protected:
    // A small portrait screen, set before a scene is loaded; the pixel positions in the tests are
    // counted on it, with row 0 at the top.
    Screenshots() { world->screenSize = {90, 160}; }

    static std::vector<int> At(const Pixels& pixels, int x, int y) { return {pixels.At(x, y), pixels.At(x, y) + 3}; }
    Pixels Take() {
        Pixels taken;
        // The request alone takes nothing, so the frame must run before the result is returned.
        // Copying the pixels in the callback is needed because the texture does not outlive it.
        First<Screenshot>()->TakeScreenshot([&](const auto& texture) { taken = texture->ReadPixels(); });
        Step();
        return taken;
    }
};

TEST_F(Screenshots, ShowTheWholeScreenAsTheFrameEnds) {
    LoadYaml(R"(
- {name: Camera, Camera: {backgroundColor: blue}, Screenshot: {}}
- {name: Canvas, Canvas: {}, children: [{name: Corner, RectTransform: {anchor: topLeft, size: 40}, RawImage: {}}]}
)");
    Screenshot& screenshot = *First<Screenshot>();
    std::vector<Pixels> taken;
    std::shared_ptr<Texture> kept;
    screenshot.onScreenshotTaken.AddListener(this, [&](const std::shared_ptr<Texture>& texture) {
        taken.push_back(texture->ReadPixels());
        kept = texture;
    });
    std::vector<std::size_t> calledAt;
    // Two requests before one frame give two shots. Both callbacks run with the first shot, after
    // its event, so each finds one entry in the list.
    for (int call = 0; call < 2; ++call)
        screenshot.TakeScreenshot([&](const auto&) { calledAt.push_back(taken.size()); });
    // Changed after the requests and still visible in the picture, which shows that it is taken at
    // the end of the frame.
    Get<RawImage>("Corner").color = {1, 0, 0, 1};
    Step();

    ASSERT_EQ(taken.size(), 2u);
    EXPECT_THAT(calledAt, ElementsAre(1, 1));
    EXPECT_THAT(taken[0], testing::Field(&Pixels::format, PixelFormat::Rgb));
    EXPECT_EQ(std::pair(taken[0].width, taken[0].height), std::pair(90, 160));
    // The square of 40 is centred on the top left corner, so only 20 pixels of it lie on the
    // screen: pixel 19 is red and pixel 20 already background.
    EXPECT_THAT(At(taken[0], 19, 19), ElementsAre(255, 0, 0));
    EXPECT_THAT(At(taken[0], 20, 19), ElementsAre(0, 0, 255));
    EXPECT_THAT(At(taken[0], 0, 159), ElementsAre(0, 0, 255));
    // The texture was destroyed once its listeners had run, although this pointer still holds the
    // object. With destroyAfterInvoking off, the later one keeps its width of 90.
    EXPECT_EQ(kept->Width(), 0);

    // A destroyed texture can still be put on the screen without harm.
    Get<RawImage>("Corner").texture = kept;
    screenshot.destroyAfterInvoking = false;
    screenshot.TakeScreenshot();
    Step();
    EXPECT_EQ(kept->Width(), 90);
}

TEST_F(Screenshots, ShowALargePictureOnlyOnceItIsWhole) {
    LoadYaml(R"(
- {name: Camera, Camera: {backgroundColor: blue}}
- {name: Canvas, Canvas: {}, children: [{name: Picture, RectTransform: {anchor: stretch}, RawImage: {}}]}
)");
    Pixels translucentRed(2048, 1025);
    // Four bytes make a pixel; this sets full red and about half alpha.
    for (std::size_t byte = 0; byte < translucentRed.bytes.size(); byte += 4) {
        translucentRed.bytes[byte] = 255;
        translucentRed.bytes[byte + 3] = 128;
    }
    Get<RawImage>("Picture").texture = std::make_shared<Texture>(std::move(translucentRed));
    // The first two captures show just the blue background, with no partly loaded picture. In the
    // third, red at 128 of 255 lies over blue, giving 128 red and 255 - 128 = 127 blue.
    for (const auto& expected : {std::array<int, 3>{0, 0, 255}, {0, 0, 255}, {128, 0, 127}}) {
        const Pixels screen = Stage::CaptureScreen();
        EXPECT_THAT(At(screen, 45, 80), ElementsAre(expected[0], expected[1], expected[2]));
    }
}

TEST_F(Screenshots, KeepTheListenersWiredInTheSceneWhenThoseAddedInCodeGo) {
    LoadYaml(
        "[{name: Camera, Camera: {}, Screenshot: {onScreenshotTaken: [{call: $Mark.SetActive, with: false}]}}, "
        "{name: Mark}]");
    auto& taken = First<Screenshot>()->onScreenshotTaken;
    const auto take = [&] {
        // Mark is switched on before each shot, so finding it off afterwards proves that the
        // listener wired in the scene ran.
        Object("Mark").SetActive(true);
        First<Screenshot>()->TakeScreenshot();
        Step();
        EXPECT_FALSE(Object("Mark").IsActiveSelf());
    };
    for (const auto& remove : std::vector<std::function<void()>>{[&] { taken.RemoveListeners(this); },
                                                                 [&] { taken.RemoveAllListeners(); }}) {
        // The listener refers to this local, so it has to be removed before the loop pass ends. It
        // hears the shot before the removal and not the one after, hence 1.
        int heard = 0;
        taken.AddListener(this, [&] { ++heard; });
        take();
        remove();
        take();
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(Screenshots, ShowParticlesRiseAndFade) {
    LoadYaml(R"(
- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {fieldOfView: 48.5}, Screenshot: {}}
- {name: Spark, ParticleSystem: {burst: 1, rate: 0, lifetime: 2, speed: 3, spread: 0, size: 1, color: red}}
)");
    EXPECT_GT(At(Take(), 45, 80)[0], 245);
    Wait(1);
    const Pixels later = Take();
    EXPECT_THAT(At(later, 45, 80), ElementsAre(0, 0, 0));
    // At depth 10 the view of 48.5 degrees is about 9 units across 90 pixels, or 10 pixels to a
    // unit. In one second the spark climbs 3 units, from row 80 to about row 50. Half its life is
    // over by then, so about half of 255 is left.
    EXPECT_NEAR(At(later, 45, 49)[0], 124, 6);
}

using AspectRatio = WorldTest;

TEST_F(AspectRatio, FitsTheTextureToTheParent) {
    const auto fit = [&](const std::shared_ptr<Texture>& texture, float angle, const std::string& fields) {
        LoadYaml(fmt::format(R"(- {{name: Parent, RectTransform: {{size: [100, 200], rotation: [0, 0, {}]}}, children: [
            {{name: Picture, RectTransform: {{anchor: stretch, size: 0}}, RawImage: {{}}, RawImageAspectRatio: {{{}}}}}]}})",
                             angle, fields));
        Get<RawImage>("Picture").texture = texture;
        Get<RawImageAspectRatio>("Picture").Fit();
        return Get<RectTransform>("Picture").Size();
    };
    const auto wide = std::make_shared<Texture>(Pixels(20, 10));
    const auto tall = std::make_shared<Texture>(Pixels(10, 40));
    // The wide texture fills the width of 100 and is 50 high. Near a quarter turn the parent's
    // sides are swapped, giving 200 by 100; half a degree off still counts as a quarter turn, one
    // and a half degrees do not.
    for (const float angle : {0.f, 180.f, 88.5f, 91.5f})
        EXPECT_THAT(fit(wide, angle, ""), IsNear(Vec2(100, 50))) << angle;
    for (const float angle : {89.5f, 90.5f, 270.5f, -90.f})
        EXPECT_THAT(fit(wide, angle, ""), IsNear(Vec2(200, 100))) << angle;
    // The padding shrinks the parent to 90 by 180, and the height of 180 then allows a width of
    // 45. With isParentMinSize the picture covers 100 by 200 instead, and neither the padding nor
    // the turn changes the result.
    EXPECT_THAT(fit(tall, 0, "padding: 0.1"), IsNear(Vec2(45, 180)));
    EXPECT_THAT(fit(tall, 90, "padding: 0.1, isParentMinSize: true"), IsNear(Vec2(100, 400)));
    // No texture collapses the picture to nothing, while a texture without a size leaves it
    // filling the parent and logs an error.
    EXPECT_THAT(fit(nullptr, 0, ""), IsNear(Vec2(0)));
    EXPECT_THAT(fit(std::make_shared<Texture>(), 0, ""), IsNear(Vec2(100, 200)));
    EXPECT_TRUE(log.TakeError("a texture of no size"));
}

}  // namespace
