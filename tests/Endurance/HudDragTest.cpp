#include "Endurance/EnduranceTest.h"
#include "Endurance/Referee.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiQueries.h"
#include "Engine/Ui/Widget.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"

using namespace Engine;

namespace {

constexpr int DragsInARound = 40;
// Of the screen's height: where the interface lies over the board.
constexpr float StripShare = 0.12f;

// Each round drags the board of a chapter from the graphics of its interface and from anywhere in the strips at the top
// and the bottom of the screen. Only a widget that can be used keeps a drag from the camera. Between drags it taps the
// graphics that cover a card, which must open nothing.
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
            if (left % (DragsInARound / 4) == 0) BringACardUnderAGraphic(dice);
            TapACoveredCard(dice);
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
        const bool isKept = IsKept(hit);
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

    // Drags the board from the middle of the screen until a card that could be tapped lies under a graphic that takes
    // no press, as far as the camera may go.
    void BringACardUnderAGraphic(Dice& dice) {
        const std::vector<Cell> cards = TappableCells();
        std::vector<Vec2> graphics;
        for (const auto& graphic : Interface().Object().GetAllInChildren<Graphic>()) {
            const Vec2 centre = glm::round(Ui::ScreenCenter(graphic->GetRectTransform()));
            if (Ui::TopmostAt(centre) == graphic && !IsKept(graphic)) graphics.push_back(centre);
        }
        if (cards.empty() || graphics.empty()) return;
        const Cell card = dice.AnyOf(cards);
        const Vec2 target = dice.AnyOf(graphics);
        const Vec2 middle = glm::round(Screen::Size() / 2.f);
        // The board follows the finger, but not quite, for the view is in perspective.
        // A short one would be a tap; half a card's width is near enough.
        for (int drag = 0; drag < 8; ++drag) {
            const Vec2 travel = glm::round((target - ScreenPointOf(card)) * 0.7f);
            if (glm::length(travel) < 40) break;
            DragOnce(middle, middle + travel);
        }
    }

    // The cards that a tap could take the pawn to, were nothing over them.
    static std::vector<Cell> TappableCells() {
        std::vector<Cell> cells;
        for (int row = 0; row < Board().RowCount(); ++row) {
            for (int column = 0; column < Board().ColumnCount(row); ++column) {
                const Ref<CardController> card = Board().CardAt(row, column);
                const Cell cell{row, column};
                if (card && card->isClickable && card->Object().IsActiveInScene() && cell != PawnCell()) {
                    cells.push_back(cell);
                }
            }
        }
        return cells;
    }

    // At the centre of a card that could be tapped, were a graphic that takes no press not over it.
    void TapACoveredCard(Dice& dice) {
        std::vector<std::pair<Vec2, std::string>> covered;
        for (const Cell cell : TappableCells()) {
            const Vec2 point = glm::round(ScreenPointOf(cell));
            if (const Ref<Graphic> hit = Ui::TopmostAt(point); hit && !IsKept(hit)) {
                const std::string card = Board().CardAt(cell.row, cell.column)->Object().Path();
                covered.emplace_back(point, fmt::format("{} under {}", card, hit->Object().Path()));
            }
        }
        if (covered.empty()) return;
        const auto& [point, what] = dice.AnyOf(covered);
        SCOPED_TRACE(what);
        TapAt(point);
        ++tally["taps on a covered card"];
        ASSERT_FALSE(Board().GetCurrentClickedCard()) << "a covered card took the tap";
        ASSERT_TRUE(Loop().TakesTaps());
    }

    static bool IsKept(const Ref<Graphic>& hit) {
        const Ref<Widget> widget = hit ? hit->Object().GetInParents<Widget>() : nullptr;
        return widget && widget->IsUsable();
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

TEST_F(HudDragTest, OnlyAUsableWidgetKeepsADragFromTheCameraAndNoGraphicLetsATapThroughToACard) {
    Rounds{.shortForm = 4, .longForm = 600}.Play([this](unsigned seed) { PlayRound(seed); });
    if (Rounds::AreAskedFor()) {
        for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);
    } else {
        for (const char* what : {"drags kept by a widget", "drags through a graphic", "taps on a covered card"})
            EXPECT_GT(tally[what], 0) << what;
    }
}

}  // namespace
