/*
 * Sends both channels down one path: Step changes the caller's volume in place, and Apply passes
 * it on.
 */
#include "Scripts/Utils/VolumeStepper.h"

#include <algorithm>

#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Label.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

namespace VolumeStepper {

void Apply(Channel channel, int volume, const Ref<Label>& label) {
    // The cast comes first because a division of whole numbers would give 0 for a volume below the
    // highest.
    const float level = static_cast<float>(volume) / PlayerPrefsManager::MaxVolume;
    if (channel == Channel::Music) {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::SetMusicVolume, level);
        PlayerPrefsManager::SetMusicVolume(volume);
    } else {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::SetSfxVolume, level);
        PlayerPrefsManager::SetSfxVolume(volume);
    }
    if (label) label->text = std::to_string(volume);
}

void Step(Channel channel, int& volume, int step, const Ref<Label>& label) {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxClick1);
    // Saturating, so that a huge step cannot overflow before the clamp: 9 and a step of 5 make 14,
    // which ends as 10.
    volume = std::clamp(SaturatingAdd(volume, step), 0, PlayerPrefsManager::MaxVolume);
    Apply(channel, volume, label);
}

}  // namespace VolumeStepper
