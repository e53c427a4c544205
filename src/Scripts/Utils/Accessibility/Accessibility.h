#pragma once

#include <string>
#include <string_view>

#include "Engine/Engine.h"

// What the accessibility components share.
namespace Accessibility {

// The switches in the settings store; 1 is on.
inline constexpr std::string_view BigFontKey = "UseBigFont";
inline constexpr std::string_view DyslexicFontKey = "UseDyslexicFont";
inline constexpr std::string_view HighContrastKey = "UseHighContrast";
inline constexpr std::string_view TextToSpeechKey = "UseTextToSpeech";

// The scheme and host of the speech service.
inline constexpr std::string_view SpeechServiceKey = "SpeechService";
// Where tools/speech-service listens.
inline constexpr std::string_view DefaultSpeechService = "http://127.0.0.1:8731";

bool IsOn(std::string_view key);

void WarnMissing(const Engine::Component& asker, std::string_view what);

// The object's T; null, with a warning, when it has none.
template <class T>
Ref<T> Expect(const Engine::Component& asker, const Ref<SceneObject>& object) {
    Ref<T> found = object ? object->Get<T>() : nullptr;
    if (!found) WarnMissing(asker, Engine::ShortTypeName(typeid(T)));
    return found;
}

}  // namespace Accessibility
