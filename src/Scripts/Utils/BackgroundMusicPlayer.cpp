/*
 * Keeps one player alive across scene loads, with separate sources for music, ambience and
 * effects. Music and ambience change by fading the old clip out and the new one in, while effects
 * are played at once as one-shots. The two stored volumes are what the fades aim for: music has
 * its own, and ambience shares that of the effects. OnCreate has to run first, since it supplies
 * any source that was not assigned and the play and stop methods use the sources unchecked.
 */
#include "Scripts/Utils/BackgroundMusicPlayer.h"

#include <algorithm>

#include "Engine/Tweens/Tweens.h"
#include "Scripts/PlayerPrefsManager.h"

using namespace Engine;

namespace {

// One length for both, so that music and ambience fade out together.
constexpr float StopEverythingSeconds = 0.8f;

// The clip is cleared at once, so that asking for it again starts it anew.
Tween FadeAway(AudioSource& source, float seconds) {
    source.clip = nullptr;
    return Tweens::Volume(source, 0, seconds);
}

}  // namespace

// Makes the sources, the clips and the methods available by name.
void BackgroundMusicPlayer::Describe(Type<BackgroundMusicPlayer>& type) {
    using Player = BackgroundMusicPlayer;
    type.Field("musicSource", &Player::musicSource)
        .Field("ambienceSource", &Player::ambienceSource)
        .Field("sfxSource", &Player::sfxSource)
        .Field("sfxAmbianceForest", &Player::sfxAmbianceForest)
        .Field("sfxAmbianceHouse", &Player::sfxAmbianceHouse)
        .Field("sfxCardFlip", &Player::sfxCardFlip)
        .Field("sfxCardLose", &Player::sfxCardLose)
        .Field("sfxCardWin", &Player::sfxCardWin)
        .Field("sfxChapterUnveil", &Player::sfxChapterUnveil)
        .Field("sfxClick1", &Player::sfxClick1)
        .Field("sfxDialogueClose", &Player::sfxDialogueClose)
        .Field("sfxDoorOpen", &Player::sfxDoorOpen)
        .Field("sfxGameOver", &Player::sfxGameOver)
        .Field("sfxMove1", &Player::sfxMove1)
        .Field("sfxMove2", &Player::sfxMove2)
        .Field("sfxNewGame", &Player::sfxNewGame)
        .Field("sfxNextPage", &Player::sfxNextPage)
        .Field("sfxPopClose", &Player::sfxPopClose)
        .Field("sfxPopOpen", &Player::sfxPopOpen)
        .Field("sfxRedMaterialize", &Player::sfxRedMaterialize)
        .Field("sfxRedVanish", &Player::sfxRedVanish)
        .Field("sfxUiBackCloseAbort", &Player::sfxUiBackCloseAbort)
        .Field("sfxUiCardOpen", &Player::sfxUiCardOpen)
        .Field("sfxUiCardSelect", &Player::sfxUiCardSelect)
        .Field("sfxUiConfirm", &Player::sfxUiConfirm)
        .Field("sfxUiOperationDenied", &Player::sfxUiOperationDenied)
        .Field("sfxUiShopCardSelect", &Player::sfxUiShopCardSelect)
        .Field("sfxUiTap", &Player::sfxUiTap)
        .Field("sfxWolfAttackComp", &Player::sfxWolfAttackComp)
        .Method("PlayMusicAudioClip", &Player::PlayMusicAudioClip)
        .Method("PlayAmbience", &Player::PlayAmbience)
        .Method("StopMusic", &Player::StopMusic)
        .Method("StopAmbience", &Player::StopAmbience)
        .Method("StopMusicAndAmbience", &Player::StopMusicAndAmbience)
        .Method("SetMusicVolume", &Player::SetMusicVolume)
        .Method("SetSfxVolume", &Player::SetSfxVolume)
        .Method("PlaySfx", &Player::PlaySfx)
        .Method("PlaySfxCardFlip", &Player::PlaySfxCardFlip)
        .Method("PlaySfxCardLose", &Player::PlaySfxCardLose)
        .Method("PlaySfxCardWin", &Player::PlaySfxCardWin)
        .Method("PlaySfxChapterUnveil", &Player::PlaySfxChapterUnveil)
        .Method("PlaySfxClick1", &Player::PlaySfxClick1)
        .Method("PlaySfxDialogueClose", &Player::PlaySfxDialogueClose)
        .Method("PlaySfxDoorOpen", &Player::PlaySfxDoorOpen)
        .Method("PlaySfxGrandmasFrontDoorOpen", &Player::PlaySfxGrandmasFrontDoorOpen)
        .Method("PlaySfxGameOver", &Player::PlaySfxGameOver)
        .Method("PlaySfxMove", &Player::PlaySfxMove)
        .Method("PlaySfxNewGame", &Player::PlaySfxNewGame)
        .Method("PlaySfxNextPage", &Player::PlaySfxNextPage)
        .Method("PlaySfxPopClose", &Player::PlaySfxPopClose)
        .Method("PlaySfxPopOpen", &Player::PlaySfxPopOpen)
        .Method("PlaySfxRedMaterialize", &Player::PlaySfxRedMaterialize)
        .Method("PlaySfxRedVanish", &Player::PlaySfxRedVanish)
        .Method("PlaySfxUiBackCloseAbort", &Player::PlaySfxUiBackCloseAbort)
        .Method("PlaySfxUiCardOpen", &Player::PlaySfxUiCardOpen)
        .Method("PlaySfxUiCardSelect", &Player::PlaySfxUiCardSelect)
        .Method("PlaySfxUiConfirm", &Player::PlaySfxUiConfirm)
        .Method("PlaySfxUiOperationDenied", &Player::PlaySfxUiOperationDenied)
        .Method("PlaySfxUiShopCardSelect", &Player::PlaySfxUiShopCardSelect)
        .Method("PlaySfxUiTap", &Player::PlaySfxUiTap)
        .Method("PlaySfxWolfAttackComp", &Player::PlaySfxWolfAttackComp)
        .Method("StopSfx", &Player::StopSfx);
}

void BackgroundMusicPlayer::OnCreate() {
    // A further player, such as one brought by another scene, removes its whole object and leaves
    // the first one playing. It returns before it touches any source or volume.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossLoads();

    // Goes through the addresses of the fields, so that a missing source is created and stored in
    // place, while an assigned one is kept.
    for (Ref<AudioSource>* source : {&musicSource, &sfxSource, &ambienceSource}) {
        if (!*source) *source = Object().Add<AudioSource>();
    }
    musicSource->loop = true;
    ambienceSource->loop = true;
    sfxSource->loop = false;

    musicVolumePrefs = PlayerPrefsManager::GetMusicVolume();
    sfxVolumePrefs = PlayerPrefsManager::GetSfxVolume();
    // Turns the stored step into a level from 0 to 1; the cast keeps the fraction. It comes after
    // the sources are made because the setters pass over a missing source.
    SetMusicVolume(static_cast<float>(musicVolumePrefs) / PlayerPrefsManager::MaxVolume);
    SetSfxVolume(static_cast<float>(sfxVolumePrefs) / PlayerPrefsManager::MaxVolume);
}

// False as soon as StopMusic is called, even though the fade is still to be heard, because the
// clip is cleared at its start.
bool BackgroundMusicPlayer::IsPlayingMusic() const {
    return musicSource && musicSource->clip && musicSource->IsPlaying();
}

void BackgroundMusicPlayer::PlayMusicAudioClip(const Clip& clip, float fadeDuration) {
    ChangeClip(musicSource, clip, &BackgroundMusicPlayer::musicVolume, fadeDuration);
}

void BackgroundMusicPlayer::PlayAmbience(const Clip& clip, float fadeDuration) {
    // Ambience goes by the effects volume, not by that of the music.
    ChangeClip(ambienceSource, clip, &BackgroundMusicPlayer::sfxVolume, fadeDuration);
}

// Shared by music and ambience. `level` points to the volume member, not to its value, so the
// fade-in aims for the volume as it is by then, even if it was changed during the fade-out.
void BackgroundMusicPlayer::ChangeClip(const Ref<AudioSource>& source, const Clip& clip,
                                       float BackgroundMusicPlayer::*level, float fadeDuration) {
    // An empty clip is ignored and does not stop the source. A clip that is already playing is not
    // restarted, so scenes may ask for the same music again without a break.
    if (!clip || (source->clip == clip && source->IsPlaying())) return;
    // The change takes twice `fadeDuration`: with 1 second, the new clip starts after 1 and is at
    // full volume after 2. The capture copies the source and the clip, since the caller's
    // arguments may be gone by then.
    Tweens::Volume(*source, 0, fadeDuration).OnComplete(this, [=, this] {
        source->clip = clip;
        source->Play();
        Tweens::Volume(*source, this->*level, fadeDuration).From(0);
    });
}

// The source is stopped only once the fade is over. Its volume is then put back from 0 to the
// music level.
void BackgroundMusicPlayer::StopMusic(float fadeDuration) {
    FadeAway(*musicSource, fadeDuration).OnComplete(this, [this] {
        musicSource->Stop();
        musicSource->SetVolume(musicVolume);
    });
}

void BackgroundMusicPlayer::StopAmbience(float fadeDuration) {
    // The volume stays at 0 after this, until PlayAmbience fades it in or SetSfxVolume sets it.
    FadeAway(*ambienceSource, fadeDuration).OnComplete(this, [this] { ambienceSource->Stop(); });
}

void BackgroundMusicPlayer::StopMusicAndAmbience() {
    StopMusic(StopEverythingSeconds);
    StopAmbience(StopEverythingSeconds);
}

void BackgroundMusicPlayer::SetMusicVolume(float volume) {
    // Values out of range are clamped, so 1.5 is kept as 1.
    musicVolume = std::clamp(volume, 0.f, 1.f);
    // Without a source the level is still remembered, and later fades aim for it.
    if (musicSource) musicSource->SetVolume(musicVolume);
}

// Sets the level of both effects and ambience, at once and for later fades.
void BackgroundMusicPlayer::SetSfxVolume(float volume) {
    sfxVolume = std::clamp(volume, 0.f, 1.f);
    if (sfxSource) sfxSource->SetVolume(sfxVolume);
    if (ambienceSource) ambienceSource->SetVolume(sfxVolume);
}

// With an effects volume of 0.5 and a `volume` of 1, the clip is passed 0.5 and the source halves
// it again, to 0.25.
void BackgroundMusicPlayer::PlaySfx(const Clip& clip, float volume) {
    // The source has the effects volume too, so effects fall off with its square.
    sfxSource->PlayOneShot(clip, sfxVolume * volume);
}

// Leaves music and ambience alone, as they have sources of their own.
void BackgroundMusicPlayer::StopSfx() {
    sfxSource->Stop();
}

// Alternates between two sounds, so that moves in a row do not all sound the same. The flag is
// flipped after the choice, and `sfxMove1` is played while it is false.
void BackgroundMusicPlayer::PlaySfxMove() {
    PlaySfx(isFirstMoveSfxPlayed ? sfxMove2 : sfxMove1);
    isFirstMoveSfxPlayed = !isFirstMoveSfxPlayed;
}
