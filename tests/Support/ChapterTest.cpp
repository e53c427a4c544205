/*
 * Sets up a board or card text as files and table entries, loads the Run scene and plays it with
 * pointer gestures aimed at screen points. Nearly all waiting goes through Require, which turns a
 * condition that is not met into an exception, and mostly watches what RunManager says it awaits.
 * A layout has to be set before the scene is loaded, as StartBoard does.
 */
#include "Support/ChapterTest.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/PlayerPrefsManager.h"

using namespace Engine;
using Awaiting = RunManager::Awaiting;

namespace {

constexpr int BoardSize = 9;
constexpr float PopupFadeSeconds = 0.6f;

Ref<Button> ReachableSkipButton() {
    for (const auto& button : Ui::ReachableButtons()) {
        if (button->Object().Name().starts_with("Skip")) return button;
    }
    return nullptr;
}

}  // namespace

void ChapterTest::Require(const std::function<bool()>& condition, const std::string& what) {
    if (!WaitUntil(condition)) throw std::runtime_error("waited in vain for " + what);
}

void ChapterTest::LoadApplication() {
    // The card deck manager serves as the sign that Application is loaded, so a second call does
    // not load it again.
    if (!World::Current().Container().Find<Orvik::Localization::CardDeckManager>()) Scenes().LoadKept("Application");
}

void ChapterTest::SetLayout(const std::map<Cell, std::string>& cells, const std::string& name) {
    std::string yaml = "cardTypes:\n";
    // The file lists the cells row by row: index 13 is row 1, column 4. A key outside rows and
    // columns 0 to 8 is never looked up.
    for (int index = 0; index < BoardSize * BoardSize; ++index) {
        const auto cell = cells.find({index / BoardSize, index % BoardSize});
        yaml += "  - \"" + (cell == cells.end() ? "EmptyNavigable" : cell->second) + "\"\n";
    }
    AddFile("boards/" + name + ".yaml", yaml);
}

void ChapterTest::SetCardText(const std::string& id, const std::string& column, const std::string& text) {
    LoadApplication();
    World::Current().Container().Get<Orvik::Localization::CardDeckManager>().Set(id, column + "_en", text, false);
}

void ChapterTest::LoadChapter(int run, int chapter) {
    LoadApplication();
    // LoadNow takes only a scene name, so run and chapter travel through the preferences and are
    // set first.
    PlayerPrefsManager::SetCurrentRun(run);
    PlayerPrefsManager::SetCurrentChapter(chapter);
    if (!Scenes().LoadNow("Run")) throw std::runtime_error("the Run scene did not load");
    Step();
}

void ChapterTest::StartChapter(int run, int chapter) {
    LoadChapter(run, chapter);
    Settle();
}

void ChapterTest::StartBoard(const std::map<Cell, std::string>& cells) {
    SetLayout(cells);
    StartChapter(0, 0);
}

void ChapterTest::Settle() {
    const auto loop = First<RunManager>();
    const auto awaits = [&](Awaiting awaited) { return loop && loop->Awaited() == awaited; };
    const auto needsThePlayer = [&] {
        return !loop || awaits(Awaiting::Tap) || awaits(Awaiting::Nothing) || awaits(Awaiting::Overlay);
    };
    // One wait comes first and another after each overlay, so overlays that follow one another are
    // all passed. If PassOverlay returns while the loop still awaits an overlay, it is called
    // again.
    for (Require(needsThePlayer, "the run loop"); awaits(Awaiting::Overlay); Require(needsThePlayer, "the run loop")) {
        PassOverlay();
    }
}

void ChapterTest::WaitFor(Awaiting awaited) {
    const auto loop = First<RunManager>();
    Require([&] { return loop->Awaited() == awaited; }, fmt::format("state {}", static_cast<int>(awaited)));
}

Ref<Button> ChapterTest::AwaitSkipButton() {
    Require([] { return bool(ReachableSkipButton()); }, "a skip button");
    return ReachableSkipButton();
}

void ChapterTest::SkipOverlay() {
    const auto skip = AwaitSkipButton();
    Tap(skip);
    // The reference tests false once its button is gone, which is what ends this wait.
    Require([&] { return !skip; }, "the overlay to close");
}

Vec2 ChapterTest::ScreenPointOf(Cell cell) {
    return Vec2(Camera::Main()->WorldToScreen(Card(cell).GetTransform().Position()));
}

void ChapterTest::BringIntoView(Cell cell) {
    const Vec2 point = ScreenPointOf(cell);
    // A point inside the screen is not enough: interface on top of it would get the tap instead of
    // the card.
    if (Rect{Vec2(0), Screen::Size()}.Contains(point) && !Ui::TopmostAt(point)) return;

    // One flick, to the lane between two rows, where no forbidden cell can refuse the camera.
    const CameraDragController& drag = *CameraDragController::Instance;
    const Vec3 lane = Card(cell).GetTransform().Position() + Vec3(0, 0, BoardManager::RowSpacing / 2);
    const Vec3 way = lane - drag.GetTransform().Position();
    const Vec2 from = Screen::Size() / 2.f;
    // Dividing by dragSpeed gives a share of the screen, which is then scaled to pixels: 3 units
    // at speed 10 on a width of 1000 move the pointer 300 pixels. World z becomes screen y.
    const Vec2 to = from + Vec2(way.x, way.z) / drag.dragSpeed * Screen::Size();
    PressAt(from);
    MovePointerTo(to);
    ReleaseAt(to);
}

void ChapterTest::TapCard(Cell cell) {
    BringIntoView(cell);
    // The point is computed only now, because the drag may have moved the camera.
    TapAt(ScreenPointOf(cell));
}

void ChapterTest::OpenCard(Cell cell) {
    TapCard(cell);
    WaitFor(Awaiting::Panel);
    Wait(PopupFadeSeconds);
}

void ChapterTest::ChooseApproach(char approach) {
    // Whatever is neither 'C' nor 'F' chooses the deception box.
    Tap(approach == 'C' ? *Hud().chatBox : approach == 'F' ? *Hud().fearBox : *Hud().deceptionBox);
}

void ChapterTest::Confirm(Cell cell, char approach) {
    OpenCard(cell);
    if (approach) ChooseApproach(approach);
    Tap(Interface().mainButton);
}

void ChapterTest::Play(Cell cell, char approach) {
    const auto loop = First<RunManager>();
    TapCard(cell);
    // The press and release have each had their frame by now, so a loop that still awaits a tap
    // has ignored this one.
    if (loop->Awaited() == Awaiting::Tap) throw std::runtime_error("the card took no tap: " + Card(cell).cardType);
    Require([&] { return loop->Awaited() != Awaiting::CameraReturn; }, "the camera");
    // A card without a popup skips this block and goes straight to Settle.
    if (loop->Awaited() == Awaiting::Panel) {
        Wait(PopupFadeSeconds);
        if (approach) ChooseApproach(approach);
        Tap(Interface().mainButton);
    }
    Settle();
}

Cell ChapterTest::PawnCell() {
    const auto [row, column] = Board().PawnCell();
    return {row, column};
}
