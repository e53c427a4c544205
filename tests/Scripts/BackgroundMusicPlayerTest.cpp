/*
 * Checks what reaches the audio output when scenes and game code ask the shared player for music,
 * ambience and effects. The fixture stores the volumes, loads the Application scene to be kept and
 * holds on to the player found there. The tests then load small YAML scenes or call the player,
 * let game time pass and read the clips from the fake output. Fades run on that time, so the
 * lengths of the waits are part of what is tested.
 */
#include "Scripts/Utils/BackgroundMusicPlayer.h"

#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/BgMusicSetter.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BackgroundMusicPlayerTest : public WorldTest {
public:
    BackgroundMusicPlayerTest() {
        // Both volumes are stored before the scene brings in the player. Later numbers follow from
        // them: 4 gives music at 0.4, and 5 gives a click at 0.5 * 0.5 = 0.25.
        PlayerPrefsManager::SetMusicVolume(4);
        PlayerPrefsManager::SetSfxVolume(5);
        Scenes().LoadKept("Application");
        player = BackgroundMusicPlayer::Instance();
    }

    static std::shared_ptr<AudioClip> Music(const std::string& name) {
        return Assets().Load<AudioClip>("music/" + name);
    }

    Ref<BackgroundMusicPlayer> player;
    FakeAudioOutput& audio = *ports.audio;
};

TEST_F(BackgroundMusicPlayerTest, MusicFadesOutAndInToTheLatestVolumeAndOutlastsScenesWithPlayersOfTheirOwn) {
    LoadYaml("[{name: Music, BgMusicSetter: {defaultMusic: music/menu}}]");
    Wait(2.2f);
    EXPECT_FLOAT_EQ(audio.Last("menu").volume, 0.4f);
    EXPECT_TRUE(audio.Last("menu").loop);

    LoadYaml("[{name: Second, BackgroundMusicPlayer: {}}, {name: Music, BgMusicSetter: {defaultMusic: music/menu}}]");
    Wait(3);
    EXPECT_FALSE(SceneObject::Find("Second"));
    EXPECT_EQ(BackgroundMusicPlayer::Instance(), player);
    // The list covers both loads, so one "menu" means that asking for the clip already playing did
    // not start it again.
    EXPECT_THAT(audio.TakeStarted(), ElementsAre("menu"));

    player->PlayMusicAudioClip(Music("house"), 1);
    Wait(0.9f);
    EXPECT_THAT(audio.Playing(), ElementsAre("menu"));
    EXPECT_LT(audio.Last("menu").volume, 0.1f);
    // Arrives while the old clip is still fading out. The new one must rise to this later volume,
    // and 1.5 must end up as 1. The waits add up to 2.2 s, enough for one second out and one
    // second in.
    player->SetMusicVolume(1.5f);
    Wait(1.3f);
    EXPECT_THAT(audio.Playing(), ElementsAre("house"));
    EXPECT_FLOAT_EQ(audio.Last("house").volume, 1);
}

TEST_F(BackgroundMusicPlayerTest, StoppedMusicCountsAsSilentAtOnceButIsHeardFadingAndCanBeAskedForAgain) {
    player->PlayMusicAudioClip(Music("menu"), 0.1f);
    Wait(0.3f);
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusic, 0.5f);
    EXPECT_FALSE(player->IsPlayingMusic());
    Wait(0.3f);
    EXPECT_THAT(audio.Playing(), ElementsAre("menu"));
    // Asked for 0.3 s into a fade of 0.5 s. The old playback still runs out to silence, and the
    // clip then starts afresh, which makes two plays.
    player->PlayMusicAudioClip(Music("menu"), 1);
    Wait(0.3f);
    EXPECT_THAT(audio.Playing(), IsEmpty());
    Wait(2);
    EXPECT_TRUE(player->IsPlayingMusic());
    EXPECT_EQ(audio.TimesPlayed("menu"), 2);
}

TEST_F(BackgroundMusicPlayerTest, EffectsOverlapAtTheSquareOfTheirVolumeAndStepsAlternate) {
    for (int step = 0; step < 3; ++step) player->PlaySfxMove();
    player->PlaySfx(nullptr);
    player->PlaySfxClick1();
    // No time passes between the calls, so the clips are all still sounding, in the order they
    // started. The null clip adds nothing.
    EXPECT_THAT(audio.Playing(), ElementsAre("move1", "move2", "move1", "click1"));
    EXPECT_FLOAT_EQ(audio.Last("click1").volume, 0.25f);
    player->StopSfx();
    EXPECT_THAT(audio.Playing(), IsEmpty());
}

TEST_F(BackgroundMusicPlayerTest, EachNamedEffectPlaysItsOwnClip) {
    const std::pair<std::string, std::string> effects[] = {
        {"CardFlip", "card_flip"},
        {"CardLose", "card_lose"},
        {"CardWin", "card_win"},
        {"ChapterUnveil", "chapter_unveil"},
        {"Click1", "click1"},
        {"DialogueClose", "dialogue_close"},
        {"DoorOpen", "door_open"},
        {"GrandmasFrontDoorOpen", "door_open"},
        {"GameOver", "game_over"},
        {"NewGame", "new_game"},
        {"NextPage", "next_page"},
        {"PopClose", "pop_close"},
        {"PopOpen", "pop_open"},
        {"RedMaterialize", "red_materialize"},
        {"RedVanish", "red_vanish"},
        {"UiBackCloseAbort", "ui_back_close_abort"},
        {"UiCardOpen", "ui_card_open"},
        {"UiCardSelect", "ui_card_select"},
        {"UiConfirm", "ui_confirm"},
        {"UiOperationDenied", "ui_operation_denied"},
        {"UiShopCardSelect", "ui_shop_card_select"},
        {"UiTap", "ui_tap"},
        {"WolfAttackComp", "wolf_attack_comp"},
    };
    for (const auto& [effect, clip] : effects) {
        // The method is looked up by its name at run time, "PlaySfx" + "CardFlip" for the first
        // row, so a renamed method shows up here and not in the compiler.
        player->Object().Send("PlaySfx" + effect);
        EXPECT_THAT(audio.TakeStarted(), ElementsAre(clip));
    }
}

TEST_F(BackgroundMusicPlayerTest, ARunScenePlaysTheFirstRowOfTheSavedChapterOrLeavesTheSoundAlone) {
    const std::string scene = R"(
- name: Music
  BgMusicSetter:
    isRunScene: true
    defaultMusic: music/menu
    runChaptersAudio:
      - {runNumber: 1, chapterNumber: 3, music: music/forest}
      - {runNumber: 2, chapterNumber: 3, music: music/house, ambience: ambience/wind}
      - {runNumber: 2, chapterNumber: 3, music: music/finale}
)";
    // The chapter has to be saved before the scene loads, because the setter picks its row by the
    // saved run and chapter.
    const auto enter = [&](int run, int chapter) {
        PlayerPrefsManager::SaveEndOfChapterDefault(run, chapter);
        LoadYaml(scene);
        Wait(2.2f);
    };
    enter(2, 3);
    enter(2, 4);
    EXPECT_EQ(log.Count("No RunChapterAudio found for Run 2, Chapter 4"), 1);
    EXPECT_THAT(audio.Playing(), ElementsAre("house", "wind"));
    EXPECT_FLOAT_EQ(audio.Last("wind").volume, 0.5f);
    enter(1, 3);
    // The row for run 1 names no ambience, so the wind from run 2 blows on. It is listed first
    // because it started earlier.
    EXPECT_THAT(audio.Playing(), ElementsAre("wind", "forest"));
    player->StopMusicAndAmbience();
    Wait(0.9f);
    EXPECT_THAT(audio.Playing(), IsEmpty());

    Restart();
    enter(2, 3);
    Get<BgMusicSetter>("Music").PlayMusicNow();
    EXPECT_EQ(log.Count("BackgroundMusicPlayer not found in scene!"), 1);
}

}  // namespace
