/*
 * Runs the Orvik::Utils helpers on small scenes written as YAML. A test loads its objects, calls a
 * helper and, where timing matters, steps the world by hand, so that what happens inside the call
 * can be told from what waits for a later frame. The world, its ports and its log come from
 * WorldTest, and some helpers touch that shared state, such as the random generator or the play
 * mode.
 */
#include <set>

#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/CanvasGroup.h"
#include "OrvikUtils/ScriptableMagic/ScriptableWrapper.h"
#include "OrvikUtils/Utils/AssetEditorUtils.h"
#include "OrvikUtils/Utils/Delay.h"
#include "OrvikUtils/Utils/InstanceUtils.h"
#include "OrvikUtils/Utils/ListUtils.h"
#include "OrvikUtils/Utils/StringUtils.h"
#include "OrvikUtils/Utils/TextureUtils.h"
#include "OrvikUtils/Utils/TransformUtils.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::Utils;

namespace {

using UtilsTest = WorldTest;

TEST_F(UtilsTest, OnlyADelayOfNoFramesRunsAtOnce) {
    LoadYaml("- name: Worker");
    Component& worker = Object("Worker").GetTransform();
    std::string done;
    Delay::AfterSeconds(worker, 0, [&] { done += "seconds "; });
    Delay::AfterEndOfFrames(worker, 2, [&] { done += "two "; });
    Delay::AfterEndOfFrames(worker, 0, [&] { done += "none "; });
    Delay::AfterSeconds(worker, 0, nullptr);
    // Read before the first step, after one and after two. A wait of zero seconds still takes a
    // step, a wait of zero frames takes none, and the null action leaves no trace in the text.
    for (const char* expected : {"none ", "none seconds ", "none seconds two "}) {
        EXPECT_EQ(done, expected);
        Step();
    }
}

TEST_F(UtilsTest, AShuffleReachesEveryOrderAndDrawsNothingForOneItem) {
    // A copy of the generator's state, so a single draw while one item is shuffled would make the
    // comparison fail.
    const auto before = world->random;
    std::vector single{1};
    ListUtils::ShuffleInPlace(single);
    EXPECT_TRUE(world->random == before);

    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders. With fair draws, 100 shuffles miss one of them less than
    // once in ten million runs.
    for (int shuffle = 0; shuffle < 100; ++shuffle) {
        std::vector list{1, 2, 3};
        ListUtils::ShuffleInPlace(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, TextsAreChosenAndCapitalized) {
    EXPECT_EQ(StringUtils::FirstNonNullOrEmpty({"", "a", "b"}), "a");
    EXPECT_EQ(StringUtils::FirstNonNullOrEmpty({""}), "");
    // An empty list is an error, while a list that holds only an empty text answers that text.
    EXPECT_THROW(StringUtils::FirstNonNullOrEmpty({}), std::out_of_range);
    EXPECT_EQ(StringUtils::Capitalize("è LÀ Fuori"), "È là fuori");
    EXPECT_EQ(StringUtils::Capitalize(""), "");
}

TEST_F(UtilsTest, CopyingAComponentAnswersItsOwnCounterpart) {
    LoadYaml("[{name: Model, CanvasGroup: [{alpha: 0.25}, {alpha: 0.5}]}, {name: Shelf}]");
    // The second CanvasGroup is copied, so answering the first one on the new object would give
    // 0.25 instead of 0.5.
    const auto copy =
        InstanceUtils::InstantiateCopy(*Object("Model").GetAll<CanvasGroup>()[1], &Object("Shelf").GetTransform());
    EXPECT_EQ(copy->alpha, 0.5f);
    EXPECT_EQ(copy->Object().Parent(), &Object("Shelf"));
}

TEST_F(UtilsTest, ChildrenLeaveAtOnceButLiveOutTheFrameInPlayMode) {
    for (const bool playing : {true, false}) {
        ports.device->isPlaying = playing;
        LoadYaml("- {name: Shelf, children: [{name: A}, {name: B, active: false}]}");
        const Ref<SceneObject> child = &Object("B");
        TransformUtils::DestroyAndDetachChildren(Object("Shelf").GetTransform());
        EXPECT_EQ(Object("Shelf").ChildCount(), 0);
        // The parent has lost its children in both modes, but in play mode the child itself lives
        // until the step below.
        EXPECT_EQ(static_cast<bool>(child), playing);
        Step();
        EXPECT_FALSE(child);
    }
}

TEST_F(UtilsTest, ValueAssetsAreReadButNotMadeOutsideAnEditor) {
    using Names = Orvik::ScriptableMagic::ScriptableWrapper<std::vector<std::string>>;
    AddFile("values/Names.yaml", "value: [wolf, hare]");
    EXPECT_THAT(Assets().Load<Names>("Names")->value, testing::ElementsAre("wolf", "hare"));
    // The same name has just been loaded, so it is not a missing file that makes this throw.
    EXPECT_THROW(AssetEditorUtils::LoadAssetWithName<Names>("Names"), InvalidOperationError);
}

TEST_F(UtilsTest, AResizedTextureKeepsItsCornersAndBlendsNothing) {
    Pixels quarters(300, 200, PixelFormat::Rgb);
    for (int y = 0; y < quarters.height; ++y) {
        for (int x = 0; x < quarters.width; ++x) {
            quarters.At(x, y)[0] = x < 150 ? 255 : 0;
            quarters.At(x, y)[1] = y < 100 ? 255 : 0;
        }
    }
    Texture source(quarters);
    // The height is cut, not rounded: 100 * 200 / 300 is 66.67 and gives 66.
    for (const auto& [width, height] : {std::pair{100, 66}, {600, 400}}) {
        const Pixels resized = TextureUtils::ResizeWidthKeepingAspect(source, width)->ReadPixels();
        ASSERT_EQ(resized.width, width);
        ASSERT_EQ(resized.height, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A blending filter would leave values between 0 and 255 along the two edges.
                ASSERT_EQ(resized.At(x, y)[0], x < width / 2 ? 255 : 0) << x << ", " << y;
                ASSERT_EQ(resized.At(x, y)[1], y < height / 2 ? 255 : 0) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(source.filter, TextureFilter::Point);
}

TEST_F(UtilsTest, ATextureOfNoSizeIsNeitherResizedNorMade) {
    Texture empty;
    EXPECT_FALSE(TextureUtils::ResizeWidthKeepingAspect(empty, 10));
    EXPECT_TRUE(log.TakeError("no size"));
    // 10 * 1 / 300 is cut to a height of 0, which the message names.
    Texture strip(Pixels(300, 1));
    EXPECT_FALSE(TextureUtils::ResizeWidthKeepingAspect(strip, 10));
    EXPECT_TRUE(log.TakeError("10 x 0"));
}

}  // namespace
