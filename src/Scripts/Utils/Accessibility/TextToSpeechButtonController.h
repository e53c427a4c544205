#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class LegacyText;
class LooseSound;
class MeshText;
}  // namespace Engine

namespace Orvik::Localization {
class LocalizationManager;
}

// A button that has a text read aloud by the speech service, in chunks that are fetched and played one after the other.
// It hides itself unless reading aloud is switched on.
class TextToSpeechButtonController : public Engine::Component {
public:
    static void Describe(Engine::Type<TextToSpeechButtonController>& type);

    // The voice is chosen here, once.
    void Inject(Orvik::Localization::LocalizationManager& localizationManager);

    // Ignored during a reading.
    void OnTextToSpeechButtonClick();
    void PlayTextToSpeech(const std::string& sentenceToPlay);
    // Cuts at blanks into trimmed chunks of less than `maxLength` UTF-16 units; a longer word is a chunk of its own.
    static std::vector<std::string> SplitString(const std::string& inputString, int maxLength);
    // Does nothing: only hiding the button ends a reading early.
    void StopSpeech() {}

    // Read, with the second after it, when there is no mesh text.
    Ref<Engine::LegacyText> normalText;
    Ref<Engine::LegacyText> normalText2;
    Ref<Engine::MeshText> meshText;
    // Has no effect: the service's limit is fixed.
    int maxTextCharsLengthSupported = 0;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    std::string TextToRead() const;
    std::string AddressOf(const std::string& chunk) const;
    Routine TextToSpeech();
    void CallTextToSpeech();
    void OnTextToSpeechEnded();
    // The music plays on under the speech, so these find the player and leave it alone.
    static Ref<SceneObject> StopMusic();
    static Ref<SceneObject> RestoreMusic();

    std::string currentLanguage;
    std::deque<std::string> sentencesToPlay;
    bool isButtonClickable = true;
    Ref<Engine::LooseSound> speech;
};
