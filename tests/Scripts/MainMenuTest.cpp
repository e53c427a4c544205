/*
 * Plays the main menu as a reader would, starting, continuing and deleting games and changing
 * language and volume, and checks what ends up on screen and in the settings file. A test prepares
 * the saved state first and then calls Open, because the menu is expected to show that state as it
 * appears. Press taps and waits for the fades, whereas a bare Tap leaves the menu in the middle of
 * one, which several tests rely on. Arriving at the chapter title scene counts as having left the
 * menu.
 */
#include "Engine/Settings/Settings.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::Localization;
using testing::ElementsAre;

namespace {

class MainMenuTest : public WorldTest {
public:
    void Open() {
        Scenes().LoadKept("Application");
        Scenes().LoadNow("MainMenu");
        Wait(2);
    }

    void OpenWithSave(int run = 2) {
        // Chapter 3 with points 4, 5 and 6, all different, so that a mixed-up value would show.
        PlayerPrefsManager::SaveEndOfChapter(run, 3, 4, 5, 6);
        Open();
    }

    // Waits for whatever fades.
    void Press(std::string_view path) {
        Tap(Object(path));
        Wait(0.6f);
    }

    static bool IsShown(std::string_view path) { return Object(path).IsActiveInScene(); }
    static bool HasLeft() { return static_cast<bool>(Scenes().Find("ChapterTitleScene")); }
    static const std::string& Text(std::string_view path) { return Get<MeshText>(path).text; }
    // Reads the settings file and not the settings in memory, so a value counts only once it has
    // been stored.
    std::string Saved(const std::string& key) const { return ports.settingsFile->Saved(key); }

    template <class Service>
    std::string LanguageOf() {
        return world->Container().Get<Service>().CurrentLanguage();
    }

    // Hidden panels are included, so a label left in the old language is found even where it
    // cannot be seen.
    static std::vector<std::string> AllTexts() {
        std::vector<std::string> texts;
        for (const auto& label : Object("Theatre").GetAllInChildren<Label>(Inactive::Include)) {
            texts.push_back(label->text);
        }
        return texts;
    }
};

// A saved place that is neither in the story nor a test board, as a damaged or edited file may hold, is logged and
// counts as no save.
TEST_F(MainMenuTest, WithoutASaveOrWithOneOutsideTheStoryOnlyANewGameCanStartAndItAsksNothing) {
    // The first case has no save. The others lie just outside the story, such as chapter 5 of run
    // 1, or at the limits of int, where careless arithmetic on the numbers would overflow.
    for (const std::optional<Chapter> place :
         {std::optional<Chapter>(), std::optional(Chapter{1, 5}), std::optional(Chapter{3, 1}),
          std::optional(Chapter{INT_MAX, INT_MAX}), std::optional(Chapter{2, -1}), std::optional(Chapter{1, 0}),
          std::optional(Chapter{0, 1}), std::optional(Chapter{0, -3}), std::optional(Chapter{INT_MIN, 1})}) {
        SCOPED_TRACE(place ? fmt::format("run {} chapter {}", place->run, place->number) : "no save");
        Restart();
        if (place) PlayerPrefsManager::SaveEndOfChapterDefault(place->run, place->number);
        Open();
        // Without a save the text is cut short on purpose: a count of 0 then rules out the warning
        // for any place.
        const std::string warning =
            place ? fmt::format("the story has no run {} chapter {}", place->run, place->number) : "the story has no";
        EXPECT_EQ(log.Count(warning), place ? 1 : 0);
        EXPECT_THAT(ports.audio->Playing(), ElementsAre("menu"));
        EXPECT_FALSE(IsShown("Bookmark"));
        EXPECT_EQ(Get<Button>("ContinueButton").colors.normal, (Color{0.5f, 0.5f, 0.5f, 1}));
        Press("ContinueButton");
        // Together with the wait in Press this is 2.6 seconds, more than twice what continuing
        // takes, so a late departure would be noticed.
        Wait(2);
        EXPECT_FALSE(HasLeft());

        Press("NewGameButton");
        EXPECT_FALSE(IsShown("WarningPanel"));
        // Press has already waited 0.6 seconds, so the new game gets 2.8 in total.
        Wait(2.2f);
        ASSERT_TRUE(HasLeft());
        EXPECT_EQ(Chapter::Saved(), (Chapter{1, 1}));
        // The log outlives the restart, and the next case counts from zero.
        log.messages.clear();
    }
}

// The debug menu jumps to them by saving them as the place to continue from.
TEST_F(MainMenuTest, ATestBoardIsASavedPlaceToContinueFrom) {
    // Run 0 holds the test boards 0, -1 and -2. The test above uses -3 as a place that does not
    // exist, so -2 is the last valid one.
    for (const int number : {0, -1, -2}) {
        SCOPED_TRACE(number);
        Restart();
        PlayerPrefsManager::SaveEndOfChapterDefault(0, number);
        Open();
        EXPECT_EQ(log.Count("the saved game is damaged"), 0);
        EXPECT_TRUE(Get<Button>("ContinueButton").interactable);
        Press("ContinueButton");
        ASSERT_TRUE(WaitUntil([this] { return HasLeft(); }));
        EXPECT_EQ(Chapter::Saved(), (Chapter{0, number}));
    }
}

TEST_F(MainMenuTest, ContinueKeepsTheProgressAndDisarmsTheMenu) {
    OpenWithSave();
    EXPECT_EQ(Text("Run"), "Second reading");
    EXPECT_EQ(Get<Button>("NewGameButton").colors.normal, Color::FromHtml("#EDB877"));
    ports.audio->TakeStarted();

    // Four taps with no time between them. The first must disarm the others, so a single sound is
    // started.
    for (const auto* button : {"ContinueButton", "ContinueButton", "NewGameButton", "SettingsButton"}) {
        Tap(Object(button));
    }
    // After 1 second the menu is still there, after 1.2 it is gone: leaving waits for the fade.
    Wait(1);
    EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("ui_card_select"));
    EXPECT_FALSE(HasLeft());
    Wait(0.2f);
    EXPECT_TRUE(HasLeft());
    // Run 2, chapter 3 and 6 points, read as one string: continuing has changed none of them.
    EXPECT_EQ(Saved("CurrentRun") + Saved("CurrentChapter") + Saved("CurrentCPoints"), "236");
}

TEST_F(MainMenuTest, ContinuingWhileTheMenuIsStillAppearingLeavesInTheDark) {
    PlayerPrefsManager::SaveEndOfChapterDefault(1, 2);
    Scenes().LoadKept("Application");
    Scenes().LoadNow("MainMenu");
    // Two steps instead of the two seconds in Open, so the tap comes while the menu is still
    // fading in.
    Step(2);
    Tap(Object("ContinueButton"));
    const Ref<CanvasGroup> cover = Object("BlackPanel").Get<CanvasGroup>();
    float lastAlpha = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // The cover goes away with its scene, so it is tested before each read and the last alpha
        // is kept. Anything below 1 would mean that the fade-in was still lightening the screen
        // during the departure.
        if (cover) lastAlpha = cover->alpha;
        return HasLeft();
    }));
    EXPECT_EQ(lastAlpha, 1);
}

// Stored languages other than "it" and "en" are a matter of the loaders; the menu names the one that replaced it. The
// stored one stays until the player chooses.
TEST_F(MainMenuTest, AnUnknownLanguageGivesWayToTheDevicesAndTheStepperGoesOnFromThere) {
    for (const char* culture : {"en_GB", "it_IT"}) {
        // Clears what the earlier round stored, so both cultures start from the same state.
        ports.settingsFile->text.clear();
        Restart();
        ports.device->culture = culture;
        Settings().SetString("Lang", "fr");
        Open();
        Press("NewGameButton");
        ASSERT_TRUE(WaitUntil([this] { return HasLeft(); }));
        EXPECT_EQ(Saved("Lang"), "fr");
        EXPECT_EQ(log.Count("is not one the game has"), 1);

        // The language is not set again here: the "fr" in the file is still what the menu finds,
        // and it has to fall back to the device's language once more.
        Restart();
        ports.device->culture = culture;
        Open();
        const bool isItalian = culture[0] == 'i';
        EXPECT_EQ(Text("Language/Stepper/Value"), isItalian ? "Italiano" : "English");
        EXPECT_THAT(AllTexts(), testing::Contains(isItalian ? "Nuova partita" : "New game"));
        Press("SettingsButton");
        // There are two languages, so a step from either one leads to the other, past the end of
        // the list if need be.
        Press("Language/Stepper/Plus");
        EXPECT_EQ(Saved("Lang"), isItalian ? "en" : "it");
        log.messages.clear();
    }
}

TEST_F(MainMenuTest, ANewGameReplacesASaveOnlyAfterAYesAndTheFade) {
    OpenWithSave();
    Press("NewGameButton");
    // Tapped without waiting, so the yes that follows hits a warning that is still fading out.
    Tap(Object("NoButton"));
    Press("YesButton");
    Wait(3);
    ASSERT_FALSE(HasLeft()) << "a yes counted while the refused warning faded";
    EXPECT_FALSE(IsShown("WarningPanel"));

    Press("NewGameButton");
    ports.audio->TakeStarted();
    Press("YesButton");
    Wait(2);
    EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("click1", "click1", "new_game"));
    // 2.6 seconds after the yes the old save is still intact; it is replaced only when the menu is
    // left, by 2.8 seconds.
    EXPECT_EQ(Saved("CurrentRun"), "2");
    Wait(0.2f);
    EXPECT_TRUE(HasLeft());
    EXPECT_EQ(Saved("CurrentRun") + Saved("CurrentChapter"), "11");
}

TEST_F(MainMenuTest, DeletingAsksFirstAndWithNothingToDeleteClosesOnATapAnywhere) {
    OpenWithSave();
    // Opens and refuses the new-game warning first. The delete warning uses the same yes button,
    // and the check further down proves that it no longer starts a game.
    Press("NewGameButton");
    Press("NoButton");
    Press("SettingsButton");
    Press("DeleteButton");
    // While there is a save to lose, a tap beside the warning must not count as an answer.
    TapAt({20, 20});
    Wait(0.6f);
    EXPECT_TRUE(IsShown("WarningPanel"));
    Press("NoButton");
    EXPECT_TRUE(PlayerPrefsManager::HasSavedGame());

    Press("DeleteButton");
    EXPECT_TRUE(IsShown("Warning"));
    EXPECT_FALSE(IsShown("NothingSaved"));
    Press("YesButton");
    Wait(3);
    ASSERT_FALSE(HasLeft()) << "the yes of the earlier warning was still attached";
    EXPECT_NE(Saved("HasSaveGame"), "1");

    Press("DeleteButton");
    EXPECT_TRUE(IsShown("NothingSaved"));
    EXPECT_FALSE(IsShown("Warning") || IsShown("YesButton") || IsShown("NoButton"))
        << "with nothing saved, the question whether to take the bookmark out is not asked";
    // The same tap as before, but now there is nothing to decide and it closes the notice.
    TapAt({20, 20});
    Wait(0.6f);
    EXPECT_FALSE(IsShown("WarningPanel"));

    Press("SettingsPanel/Page/CloseButton");
    EXPECT_TRUE(IsShown("MenuPanel"));
    EXPECT_FALSE(IsShown("SettingsPanel") || IsShown("Bookmark"));
    EXPECT_FALSE(Get<Button>("ContinueButton").interactable);
}

TEST_F(MainMenuTest, EachVolumeStepsWithinItsRange) {
    // Effects start at 1, so two steps down try to pass 0. The step up then gives 1; a value that
    // had sunk to -1 would give 0.
    PlayerPrefsManager::SetSfxVolume(1);
    Open();
    Press("SettingsButton");
    for (const auto* button : {"Music/Stepper/Plus", "Music/Stepper/Minus", "Music/Stepper/Minus",
                               "Effects/Stepper/Minus", "Effects/Stepper/Minus", "Effects/Stepper/Plus"}) {
        Press(button);
    }
    EXPECT_EQ(Text("Music/Stepper/Value"), "8");
    EXPECT_EQ(Text("Effects/Stepper/Value"), "1");
    EXPECT_EQ(PlayerPrefsManager::GetMusicVolume(), 8);
    EXPECT_EQ(PlayerPrefsManager::GetSfxVolume(), 1);
    // Step 8 on the scale is a volume of 0.8, and the music already playing must take it on.
    EXPECT_FLOAT_EQ(ports.audio->Last("menu").volume, 0.8f);
}

TEST_F(MainMenuTest, ALanguageSwitchReachesEveryLabelAtOnceAndTheVoiceOnTheWayOut) {
    ports.device->culture = "it_IT";
    OpenWithSave();
    EXPECT_EQ(Text("Language/Stepper/Value"), "Italiano");
    const auto italian = AllTexts();
    EXPECT_THAT(italian, testing::Each(testing::Not("")));

    Press("SettingsButton");
    Press("Language/Stepper/Minus");
    // Both settings keys must change together, hence the doubled "en".
    EXPECT_EQ(Saved("Lang") + Saved("CurrentLang"), "enen");
    EXPECT_THAT((std::vector{LanguageOf<UIManager>(), LanguageOf<TutorialManager>(), LanguageOf<DialogueManager>(),
                             LanguageOf<ChapterManager>(), LanguageOf<CardDeckManager>()}),
                testing::Each("en"));
    // This one still has the old language while the menu is open. It follows after Continue has
    // been pressed.
    EXPECT_EQ(LanguageOf<LocalizationManager>(), "it");
    const auto switched = AllTexts();

    Press("SettingsPanel/Page/CloseButton");
    Press("ContinueButton");
    ASSERT_TRUE(WaitUntil(HasLeft));
    EXPECT_EQ(LanguageOf<LocalizationManager>(), "en");

    Restart();
    Open();
    // After a restart the texts are built in English from the start. Being equal to the switched
    // ones proves that the live change missed no label.
    EXPECT_EQ(switched, AllTexts());
    Press("SettingsButton");
    Press("Language/Stepper/Plus");
    EXPECT_EQ(italian, AllTexts());
}

TEST_F(MainMenuTest, TheShortcutWantsItsThreeButtonsInOrderAndInTime) {
    OpenWithSave(1);
    // Each pair is the pause before a tap and the button to tap. The result tells whether the
    // shortcut has left the menu.
    const auto play = [this](const std::vector<std::pair<float, const char*>>& presses) {
        for (const auto& [pause, button] : presses) {
            Wait(pause);
            Tap(Object(button));
        }
        return HasLeft();
    };
    // The second LeftCurtain is a wrong button here: it breaks the sequence and does not begin a
    // new one.
    ASSERT_FALSE(play({{0, "LeftCurtain"}, {0, "LeftCurtain"}, {0, "RightCurtain"}, {0, "Lantern"}}));
    ASSERT_FALSE(play({{0, "LeftCurtain"}, {0, "RightCurtain"}, {1.1f, "Lantern"}}));
    // The pause of 1.1 seconds lets the first LeftCurtain expire, so the second begins afresh. The
    // two pauses of 0.9 add up to 1.8 and still pass, so the limit applies between taps and not to
    // the whole sequence.
    ASSERT_TRUE(play({{0, "LeftCurtain"}, {1.1f, "LeftCurtain"}, {0.9f, "RightCurtain"}, {0.9f, "Lantern"}}));

    EXPECT_EQ(log.Count("Sequenza completata!"), 1);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"CurrentRun", "2"},     {"CurrentChapter", "5"}, {"CurrentPsValue", "20"}, {"CurrentPfValue", "20"},
        {"CurrentTPoints", "6"}, {"CurrentFPoints", "6"}, {"CurrentCPoints", "6"},  {"HasSaveGame", "0"}};
    // The shortcut stores its own place and points over the saved ones and leaves HasSaveGame at
    // 0.
    for (const auto& [key, value] : expected) EXPECT_EQ(Saved(key), value) << key;
}

// The language, whether the dyslexia-friendly font is on, and the screen's height at a width of 1080.
class MainMenuFitTest : public MainMenuTest, public testing::WithParamInterface<std::tuple<std::string, bool, int>> {};

TEST_P(MainMenuFitTest, EveryPanelCanBeReachedAndRead) {
    const auto [language, isDyslexic, height] = GetParam();
    Settings().SetString("Lang", language);
    Settings().SetInt("UseDyslexicFont", isDyslexic);
    world->screenSize = {1080, height};
    OpenWithSave();

    // Pairs a button with something that must be visible after it. The order matters: the yes
    // deletes the save, so the second press on DeleteButton leads to the notice that nothing is
    // saved.
    const std::vector<std::pair<const char*, const char*>> tour{
        {"CreditsButton", "SoundFont"}, {"CreditsPanel/Page/CloseButton", "Bookmark"},
        {"SettingsButton", "Music"},    {"DeleteButton", "YesButton"},
        {"YesButton", "Music"},         {"DeleteButton", "NothingSaved"}};
    for (const auto& [button, thenShown] : tour) {
        Press(button);
        ASSERT_TRUE(IsShown(thenShown)) << button;
        for (const auto& label : Ui::VisibleLabels()) {
            SCOPED_TRACE(label->text);
            EXPECT_FALSE(label->IsClipped());
            EXPECT_GE(label->ShownFontSize(), 40);
            // Checked in both directions: the special font must be there when it is on and absent
            // when it is off.
            EXPECT_EQ(label->font->Name().starts_with("OpenDyslexic"), isDyslexic);
        }
    }
}

// Two languages, the font on or off and two heights make eight runs.
INSTANTIATE_TEST_SUITE_P(Readers, MainMenuFitTest,
                         testing::Combine(testing::Values("it", "en"), testing::Bool(), testing::Values(1440, 2520)));

}  // namespace
