/*
 * Plays chapters of the real game from recorded lines of steps, tapping cards and buttons as a
 * player would. WalkthroughTest turns a step into taps and reports a failure at the step where it
 * happened. On top of it, WholeGameTest goes through the story in each language with a new launch
 * for every chapter, while the other fixtures begin at one chapter, lose it or run into a
 * deadlock, and check that it restarts as it began. In all of them a Proofreader runs inside the
 * world and checks the labels that come into view.
 */
#include <algorithm>
#include <set>

#include "App/Ports.h"
#include "App/Startup.h"
#include "Engine/Data/ContentFiles.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/UIBuff/UIBuffCard.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UIManager/DeathPanel.h"
#include "Scripts/UIShop/UIShopCard.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Support/ChapterTest.h"
#include "Support/Paths.h"
#include "Support/ScratchFolder.h"

using namespace Engine;

namespace {

// Looks over the screen a few times a second, and fails the test on a label that a player should not see.
class Proofreader final : public System {
public:
    void Run(Phase phase) override {
        constexpr double GlanceSeconds = 0.25;
        // One phase is enough, or the labels would be gone over several times in a frame.
        if (phase != Phase::Layout || Time::Now() < nextGlance) return;
        nextGlance = Time::Now() + GlanceSeconds;
        for (const auto& label : Ui::VisibleLabels()) {
            // A label is judged once for each text it shows, so a fault is reported once rather
            // than at every glance.
            if (!seen.emplace(label->Path(), label->text).second) continue;
            EXPECT_FALSE(label->IsClipped()) << label->Path() << ": " << label->text;
            EXPECT_FALSE(IsUnfinished(label->text)) << label->Path() << ": " << label->text;
        }
    }

private:
    // Every row key but a card's has an underscore; a backslash is an escape that was not read.
    static bool IsUnfinished(const std::string& text) {
        // The first digit must follow "card" directly: "card12" is a key, while "cardinal 4" is
        // ordinary text.
        const bool isCardId = text.starts_with("card") && text.find_first_of("0123456789") == 4;
        // These are the remains of a row key, a placeholder, markup or an escape; U+FFFD stands
        // where bytes could not be decoded.
        return isCardId || text.find_first_of("_{}#\\") != std::string::npos || text == "default" ||
               text.find("\uFFFD") != std::string::npos;
    }

    double nextGlance = 0;
    std::set<std::pair<std::string, std::string>> seen;
};

// Plays the lines in the YAML files beside this one; docs/content.md has their format.
class WalkthroughTest : public ChapterTest {
public:
    // Chat, Fear and Trickery.
    using Points = std::array<int, 3>;

    static Document WalkthroughOf(Chapter chapter) {
        const std::string name = fmt::format("Run{}_Chapter{}.yaml", chapter.run, chapter.number);
        return Document::Parse(name, ContentFiles({SourcePath("tests/Walkthroughs")}).Read(name));
    }

    // In the order of Points, which HeldPoints keeps too, so that the two can be compared as they
    // are.
    static Points PointsOf(const Document& walkthrough) {
        const Reader points = Reader(walkthrough)["points"];
        return {points["c"].As<int>(), points["f"].As<int>(), points["t"].As<int>()};
    }

    static int Total(const Points& points) { return points[0] + points[1] + points[2]; }
    static Points HeldPoints() { return {Hud().cPoints, Hud().fPoints, Hud().tPoints}; }

    static Cell CellOf(const Reader& step) {
        const std::vector<Reader> tap = step["tap"].Items();
        return {tap.at(0).As<int>(), tap.at(1).As<int>()};
    }

    // Null when the step names no approach, which also lets the result serve as a condition.
    static char ApproachOf(const Reader& step) { return step.Has("approach") ? step["approach"].Text().at(0) : '\0'; }

    void TapWhenReachable(const Ref<Component>& button) {
        // Compares the objects, since the button may be given as another component of the same
        // object.
        const auto isIt = [&](const Ref<Button>& reachable) { return &reachable->Object() == &button->Object(); };
        Require([&] { return std::ranges::any_of(Ui::ReachableButtons(), isIt); }, button->Path());
        // Long enough to be proofread.
        Wait(1);
        Tap(button);
    }

    // Finds the card that the step asks for among those on offer. A shop card is named outright; a
    // buff is named by the points it should give, because which buffs come up depends on the seed.
    static Ref<Component> ChoiceOf(const Reader& step) {
        if (step.Has("buy")) {
            const UIShopManager& shop = *Interface().shopUI;
            return step["buy"].Choose<Ref<UIShopCard>>({{"storyteller", shop.shopCard1}, {"potion", shop.shopCard3}});
        }
        using enum StatType;
        const StatType gain = step["buff"].Choose<StatType>({{"C", Dialogo}, {"F", Paura}, {"T", Inganno}});
        const UIBuffManager& buffs = *Interface().buffUI;
        for (const auto& card : {buffs.buffCard1, buffs.buffCard2, buffs.buffCard3}) {
            // The first card that raises the wanted stat will do, whatever else it changes.
            if (card->GetBuff()->Get(gain) > 0) return card;
        }
        step.Fail("no such buff is on offer");
    }

    // The whole body is a try block, so that an error from any tap or wait is reported with the
    // step that caused it.
    void PlayStep(const Reader& step) try {
        const Cell cell = CellOf(step);
        if (step.Has("buff") || step.Has("buy")) {
            constexpr float CardViewSeconds = 3.6f;
            OpenCard(cell);
            // Leaves the opened card time to show its choices before one is tapped.
            Wait(CardViewSeconds);
            Tap(ChoiceOf(step));
            Tap(Interface().mainButton);
            Settle();
        } else {
            Play(cell, ApproachOf(step));
        }
    } catch (const std::runtime_error& error) {
        step.Fail(error.what());
    }

    // Each step but the last must leave the pawn alive on its card. The last is returned, not played.
    Reader PlayUpToLast(const Reader& line) {
        // The line needs at least one step, since the last is taken from it without a check.
        const std::vector<Reader> steps = line.Items();
        for (const Reader& step : std::span(steps).first(steps.size() - 1)) {
            PlayStep(step);
            // A step may play without an error and still go wrong: the chapter has been left, the
            // board takes no taps, or the pawn stands on another cell.
            if (!IsLoaded("Run") || !Loop().TakesTaps() || PawnCell() != CellOf(step)) step.Fail("the line ends here");
        }
        return steps.back();
    }

    void AwaitTheBoard() {
        // Both waits are needed. Just after the tap the title is not loaded yet, so waiting for
        // its absence alone would succeed at once.
        Require([] { return IsLoaded("ChapterTitleScene"); }, "the chapter's title");
        Require([] { return !IsLoaded("ChapterTitleScene"); }, "the chapter");
        Settle();
    }
};

// The player reads every line, and closes the application after every chapter.
class WholeGameTest : public WalkthroughTest, public testing::WithParamInterface<std::string> {
public:
    // The world saves into the folder as it ends.
    void TearDown() override { world.reset(); }

    void LaunchToTheMenu() {
        // The old world has to end before the new ports are made on the same settings folder, as
        // it saves there; emplace alone would make the ports first.
        world.reset();
        world.emplace(types, ContentFiles(App::ContentFolders()), App::HeadlessPorts(folder / "settings", GetParam()),
                      seeds());
        world->Use<Proofreader>();
        if (!App::LoadFirstScenes(App::FirstScene)) throw std::runtime_error("the game did not start");
        AwaitTheMenu();
    }

    void AwaitTheMenu() {
        Require([] { return IsLoaded("MainMenu"); }, "the main menu");
        Step();
    }

    // Reads an overlay to its end by tapping the middle of the screen, with 20 frames between taps
    // for the text to appear. The skip button's reference turns null when the overlay goes, which
    // ends both loops. An overlay that outlasts 100 taps fails the test instead of hanging it.
    void PassOverlay() override {
        const auto skip = AwaitSkipButton();
        constexpr int FramesToRead = 20;
        constexpr int MostTaps = 100;
        for (int taps = 0; skip; ++taps) {
            if (taps == MostTaps) throw std::runtime_error("an overlay does not end");
            // Long frames, since there is a whole book to get through.
            for (int frame = 0; skip && frame < FramesToRead; ++frame) world->RunFrame(World::MaxFrameSeconds);
            if (skip) TapAt(Screen::Size() / 2.f);
        }
    }

    // Waits for the screen that follows the winning step. The first run ends on a special death
    // panel and the last chapter on the thanks, both of which lead to the menu; any other chapter
    // goes on to the next title, where the application is closed.
    void LeaveTheChapter(Chapter chapter) {
        if (chapter == EndOfFirstRun) {
            TapWhenReachable(Interface().specialDeathPanel->Get<DeathPanel>()->specialMainMenuButton->Get<Button>());
            AwaitTheMenu();
        } else if (chapter == LastChapter) {
            TapWhenReachable(Loop().thanksPanelButton);
            AwaitTheMenu();
        } else {
            Require([] { return IsLoaded("ChapterTitleScene"); }, "the next chapter's title");
        }
    }

    // Outlives each launch, so progress passes from one world to the next through the saved
    // settings alone.
    ScratchFolder folder;
    // So that the two languages meet different buffs.
    std::mt19937 seeds{static_cast<std::uint32_t>(GetParam()[0])};
};

TEST_P(WholeGameTest, IsPlayedFromNewGameToTheThanks) {
    // The points expected at the start of the next chapter; the first one takes them from its
    // walkthrough.
    Points carried = PointsOf(WalkthroughOf({1, 1}));
    for (int run = 1; run <= LastChapter.run; ++run) {
        for (Chapter chapter{run, 1}; chapter.IsInStory(); ++chapter.number) {
            const Document walkthrough = WalkthroughOf(chapter);
            SCOPED_TRACE(walkthrough.path);

            LaunchToTheMenu();
            const auto menu = First<MainMenuSceneManager>();
            // A new game is begun once; from then on the saved chapter must be found by the
            // continue button.
            TapWhenReachable(chapter == Chapter{1, 1} ? menu->newGameButton : menu->continueButton);
            AwaitTheBoard();
            ASSERT_EQ(Chapter::Saved(), chapter);
            ASSERT_EQ(Loop().UIManager->CurrentLanguage(), GetParam());
            // Compared point by point with what the player really held, since the buffs on offer
            // may differ from those of the walkthrough.
            ASSERT_EQ(HeldPoints(), carried);
            // Whatever its price, a buff is worth one point.
            EXPECT_EQ(Total(carried), Total(PointsOf(walkthrough)));
            EXPECT_NE(Scenes().Active()->Name(), "Run") << "the environment is missing";

            // The winning step is held back, because it leaves the board and the points have to be
            // read before that.
            const Reader last = PlayUpToLast(Reader(walkthrough)["win"]);
            // The wolf's blow saves no points: the second reading begins with those that its chapter began with.
            if (chapter != EndOfFirstRun) carried = HeldPoints();
            PlayStep(last);
            LeaveTheChapter(chapter);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGameTest, testing::Values("it", "en"),
                         [](const auto& entry) { return entry.param; });

// Begins a chapter with the points that its walkthrough gives.
class LostChapterTest : public WalkthroughTest, public testing::WithParamInterface<Chapter> {
public:
    void SetUp() override {
        const auto [chat, fear, trickery] = PointsOf(walkthrough);
        // The arguments run from trickery to chat, the reverse of Points.
        PlayerPrefsManager::SaveEndOfChapter(GetParam().run, GetParam().number, trickery, fear, chat);
        world->Use<Proofreader>();
        StartChapter(GetParam().run, GetParam().number);
        // Kept from before the first move, to be compared with the pawn's place after the restart.
        start = PawnCell();
    }

    // Taps the button and checks that the chapter is as it was at first: the same save, cell and
    // points, a full bar and a board that takes taps. Anything left over from the lost attempt
    // would show here.
    void ExpectRestartBy(const Ref<Component>& button) {
        TapWhenReachable(button);
        AwaitTheBoard();
        EXPECT_EQ(Chapter::Saved(), GetParam());
        EXPECT_EQ(PawnCell(), start);
        EXPECT_EQ(HeldPoints(), PointsOf(walkthrough));
        EXPECT_EQ(Hud().GetCurrentPS(), UIPlayerManager::FullBar);
        EXPECT_TRUE(Loop().TakesTaps());
    }

    // Read as the fixture is constructed, so SetUp can already take the points from it.
    const Document walkthrough = WalkthroughOf(GetParam());
    Cell start;
};

// Gives each case a readable name, such as Run1_Chapter3 for {1, 3}.
std::string NameOf(const testing::TestParamInfo<Chapter>& entry) {
    return fmt::format("Run{}_Chapter{}", entry.param.run, entry.param.number);
}

TEST_P(LostChapterTest, ACarelessPlayerDiesAndMayTryAgain) {
    const Reader fatal = PlayUpToLast(Reader(walkthrough)["careless"]);
    // With an approach the fatal move is only confirmed, and the wait for the death panel's button
    // takes the place of any wait for the board.
    if (const char approach = ApproachOf(fatal)) {
        Confirm(CellOf(fatal), approach);
    } else {
        PlayStep(fatal);
    }
    ExpectRestartBy(Interface().deathPanel->Get<DeathPanel>()->reloadChapterButton->Get<Button>());
}

INSTANTIATE_TEST_SUITE_P(FromTheThirdOn, LostChapterTest,
                         testing::Values(Chapter{1, 3}, Chapter{1, 4}, Chapter{2, 1}, Chapter{2, 2}, Chapter{2, 3},
                                         Chapter{2, 4}, Chapter{2, 5}),
                         NameOf);

// A class of its own, so that it can be given other chapters than the fixture whose set-up it
// shares.
class DeadlockedChapterTest : public LostChapterTest {};

TEST_P(DeadlockedChapterTest, ThePanelComesUpAndItsButtonRestartsTheChapter) {
    // Here the last step is played like the others. It must leave the player alive yet stuck, so
    // the restart has to come from the deadlock panel and not from the death panel.
    PlayStep(PlayUpToLast(Reader(walkthrough)["deadlock"]));
    EXPECT_FALSE(Interface().IsPlayerDead());
    ExpectRestartBy(Loop().deadLockChecker->deadLockPanelUI->GetInChildren<Button>());
}

INSTANTIATE_TEST_SUITE_P(Last, DeadlockedChapterTest, testing::Values(LastChapter), NameOf);

}  // namespace
