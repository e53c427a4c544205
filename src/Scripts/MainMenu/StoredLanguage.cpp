/*
 * Keeps the language code in the settings store; Read looks at "Lang" alone and falls back to the
 * device's language.
 */
#include "Scripts/MainMenu/StoredLanguage.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Engine/Settings/Settings.h"

using namespace Engine;

std::string StoredLanguage::Read() {
    return Settings().GetString("Lang", Port<Device>().IsItalian() ? "it" : "en");
}

void StoredLanguage::Save(const std::string& code) {
    Settings().SetString("CurrentLang", code);
    Settings().SetString("Lang", code);
    Settings().Save();
}
