#include "Endurance/EnduranceTest.h"
#include "Endurance/Referee.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiQueries.h"
#include "Engine/Ui/Widget.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"

using namespace Engine;

namespace {

constexpr int DragsInARound = 40;
// Of the screen's height: where the interface lies over the board.
constexpr float StripShare = 0.12f;

// Each round drags the board of a chapter from the graphics of its interface and from anywhere in the strips at the top
// and the bottom of the screen. Only a widget that can be used keeps a drag from the camera.
class HudDragTest : public EnduranceTest {
public:
    void PlayRound(unsigned seed) {
        Dice dice(seed);
        BeginRound(seed, dice);
        if (dice.OneIn(3)) SwitchOnReadingAids();
        const Chapter chapter = BoardNumber(seed);
        SaveGameAt(chapter, dice);
        Referee referee(tally);
        StartChapter(chapter.run, chapter.number);

        for (int left = DragsInARound; left > 0; --left) {
            const Vec2 from = dice.OneIn(2) ? AGraphic(dice) : InAStrip(dice);
            const float angle = dice.Fraction() * 6.2832f;
            const Vec2 to = from + Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(dice.Between(20, 150));
            DragOnce(from, to);
            referee.Check();
            RequireCleanLog();
            // A short drag that ends on the pause button where it began is a press of it.
            if (Loop().pauseMenuPanel->Object().IsActiveSelf()) Tap(Loop().pauseMenuPanel->closeButton->Object());
            Require([] { return Loop().TakesTaps(); }, "the board");
        }
        ASSERT_TRUE(Loop().TakesTaps()) << "a drag is never a tap";
        world.reset();
    }

    // One step of the camera, so that where it must end can be told.
    void DragOnce(Vec2 from, Vec2 to) {
        const CameraDragController& drag = *CameraDragController::Instance;
        const Vec3 before = drag.GetTransform().Position();
        const Vec2 travel = Camera::Main()->ScreenToViewport(to - from);
        const Ref<Graphic> hit = Ui::TopmostAt(from);
        const Ref<Widget> widget = hit ? hit->Object().GetInParents<Widget>() : nullptr;
        const bool isKept = widget && widget->IsUsable();
        const Vec3 expected =
            isKept || !drag.canDrag
                ? before
                : drag.ClampAndValidatePosition(before + Vec3(travel.x, 0, travel.y) * drag.dragSpeed);
        SCOPED_TRACE(fmt::format("from {} {} on {}", from.x, from.y, hit ? hit->Object().Path() : "the board"));

        Drag(from, to, 1);
        ++tally[isKept ? "drags kept by a widget" : hit ? "drags through a graphic" : "drags on the board"];
        const Vec3 after = drag.GetTransform().Position();
        ASSERT_NEAR(after.x, expected.x, 1e-3f);
        ASSERT_NEAR(after.z, expected.z, 1e-3f);
    }

    static Vec2 InAStrip(Dice& dice) {
        const Vec2 screen = Screen::Size();
        const float y = dice.Fraction() * StripShare * screen.y;
        return {dice.Fraction() * screen.x, dice.OneIn(2) ? y : screen.y - y};
    }

    // The centre of a graphic of the chapter's interface that a press there would hit.
    static Vec2 AGraphic(Dice& dice) {
        std::vector<Vec2> centres;
        for (const auto& graphic : Interface().Object().GetAllInChildren<Graphic>()) {
            const Vec2 centre = Ui::ScreenCenter(graphic->GetRectTransform());
            if (Ui::TopmostAt(centre) == graphic) centres.push_back(centre);
        }
        return centres.empty() ? InAStrip(dice) : dice.AnyOf(centres);
    }

    Tally tally;
};

TEST_F(HudDragTest, OnlyAUsableWidgetKeepsADragFromTheCamera) {
    Rounds{.shortForm = 4, .longForm = 600}.Play([this](unsigned seed) { PlayRound(seed); });
    if (Rounds::AreAskedFor()) {
        for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);
    } else {
        for (const char* what : {"drags kept by a widget", "drags through a graphic"})
            EXPECT_GT(tally[what], 0) << what;
    }
}

}  // namespace
