#pragma once

#include <memory>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"

// The game's one audio player: looping music, looping ambience and effects. The first one created is kept across
// scene loads, and later ones destroy themselves. A missing clip is ignored, and no fade cancels another.
class BackgroundMusicPlayer : public Engine::Component {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    static void Describe(Engine::Type<BackgroundMusicPlayer>& type);

    static Ref<BackgroundMusicPlayer> Instance() { return instance; }

    // Calls a method of the shared player if there is one:
    //     BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxClick1);
    template <class... Parameters>
    static void Try(void (BackgroundMusicPlayer::*method)(Parameters...),
                    std::type_identity_t<Parameters>... arguments) {
        if (instance) (*instance.*method)(arguments...);
    }

    bool IsPlayingMusic() const;
    // These fade the old clip out and then the new one in, each over `fadeDuration` seconds.
    void PlayMusicAudioClip(const Clip& clip, float fadeDuration);
    void PlayAmbience(const Clip& clip, float fadeDuration);
    void StopMusic(float fadeDuration);
    void StopAmbience(float fadeDuration);
    void StopMusicAndAmbience();

    // From 0 to 1. The ambience follows the effects.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);

    void PlaySfx(const Clip& clip, float volume = 1);
    void StopSfx();

    void PlaySfxCardFlip() { PlaySfx(sfxCardFlip); }
    void PlaySfxCardLose() { PlaySfx(sfxCardLose); }
    void PlaySfxCardWin() { PlaySfx(sfxCardWin); }
    void PlaySfxChapterUnveil() { PlaySfx(sfxChapterUnveil); }
    void PlaySfxClick1() { PlaySfx(sfxClick1); }
    void PlaySfxDialogueClose() { PlaySfx(sfxDialogueClose); }
    void PlaySfxDoorOpen() { PlaySfx(sfxDoorOpen); }
    void PlaySfxGrandmasFrontDoorOpen() { PlaySfx(sfxDoorOpen); }
    void PlaySfxGameOver() { PlaySfx(sfxGameOver); }
    // The two steps in turn.
    void PlaySfxMove();
    void PlaySfxNewGame() { PlaySfx(sfxNewGame); }
    void PlaySfxNextPage() { PlaySfx(sfxNextPage); }
    void PlaySfxPopClose() { PlaySfx(sfxPopClose); }
    void PlaySfxPopOpen() { PlaySfx(sfxPopOpen); }
    void PlaySfxRedMaterialize() { PlaySfx(sfxRedMaterialize); }
    void PlaySfxRedVanish() { PlaySfx(sfxRedVanish); }
    void PlaySfxUiBackCloseAbort() { PlaySfx(sfxUiBackCloseAbort); }
    void PlaySfxUiCardOpen() { PlaySfx(sfxUiCardOpen); }
    void PlaySfxUiCardSelect() { PlaySfx(sfxUiCardSelect); }
    void PlaySfxUiConfirm() { PlaySfx(sfxUiConfirm); }
    void PlaySfxUiOperationDenied() { PlaySfx(sfxUiOperationDenied); }
    void PlaySfxUiShopCardSelect() { PlaySfx(sfxUiShopCardSelect); }
    void PlaySfxUiTap() { PlaySfx(sfxUiTap); }
    void PlaySfxWolfAttackComp() { PlaySfx(sfxWolfAttackComp); }

    Ref<Engine::AudioSource> musicSource;
    Ref<Engine::AudioSource> ambienceSource;
    Ref<Engine::AudioSource> sfxSource;

    Clip sfxAmbianceForest;
    Clip sfxAmbianceHouse;
    Clip sfxCardFlip;
    Clip sfxCardLose;
    Clip sfxCardWin;
    Clip sfxChapterUnveil;
    Clip sfxClick1;
    Clip sfxDialogueClose;
    Clip sfxDoorOpen;
    Clip sfxGameOver;
    Clip sfxMove1;
    Clip sfxMove2;
    Clip sfxNewGame;
    Clip sfxNextPage;
    Clip sfxPopClose;
    Clip sfxPopOpen;
    Clip sfxRedMaterialize;
    Clip sfxRedVanish;
    Clip sfxUiBackCloseAbort;
    Clip sfxUiCardOpen;
    Clip sfxUiCardSelect;
    Clip sfxUiConfirm;
    Clip sfxUiOperationDenied;
    Clip sfxUiShopCardSelect;
    Clip sfxUiTap;
    Clip sfxWolfAttackComp;

protected:
    void OnCreate() override;

private:
    // `level` is read when the new clip begins, so that a volume set meanwhile counts.
    void ChangeClip(const Ref<Engine::AudioSource>& source, const Clip& clip, float BackgroundMusicPlayer::*level,
                    float fadeDuration);

    inline static Ref<BackgroundMusicPlayer> instance;

    int musicVolumePrefs = 10;
    int sfxVolumePrefs = 10;
    float musicVolume = 1;
    float sfxVolume = 1;
    bool isFirstMoveSfxPlayed = false;
};
