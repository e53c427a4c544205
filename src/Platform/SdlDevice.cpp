/*
 * Tells the game about the device it runs on: the language its user prefers, touch, and the
 * permissions granted. The language comes from the environment's locale variables, and from SDL
 * when those say nothing. Permissions matter on Android alone, where RequestPermission records
 * what HasPermission later reports.
 */
#include "Platform/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "Engine/Unicode/Unicode.h"

namespace Platform {
namespace {

// "it_IT.UTF-8" and "it_IT@euro" are "it_IT".
std::string WithoutCodeSet(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

// Sees the locale with its code set still attached, so "C.UTF-8" needs the test for "C.".
bool IsUntranslated(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

std::string SdlDevice::PreferredCulture(const std::vector<std::string>& translations, const Environment& environment) {
    const auto read = [&](const char* name) {
        const char* value = environment(name);
        return std::string_view(value ? value : "");
    };
    std::string_view locale;
    // The first variable that is set and not empty wins.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (locale.empty()) locale = read(name);
    }
    // Without a locale the system's is "C", and LANGUAGE counts for nothing.
    if (IsUntranslated(locale) || (locale.empty() && !read("LANGUAGE").empty())) return "en";
    if (!locale.empty()) {
        std::string first;
        // The first choice whose language is translated wins, with its region: "fr_CA:it_IT" gives
        // "it_IT" if there is "it" but no "fr". If none is translated, the first choice is
        // returned all the same. An untranslated locale in the list ends the search with English.
        for (const std::string& choice : Engine::Unicode::Split(read("LANGUAGE"), ':')) {
            if (choice.empty()) continue;
            if (IsUntranslated(choice)) return "en";
            std::string culture = WithoutCodeSet(choice);
            if (std::ranges::find(translations, culture.substr(0, culture.find('_'))) != translations.end()) {
                return culture;
            }
            if (first.empty()) first = std::move(culture);
        }
        return first.empty() ? WithoutCodeSet(locale) : first;
    }

    // Reached only when the locale variables and LANGUAGE are all empty.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "en";
    const std::string language = locales->language;
    return locales->country ? language + "_" + locales->country : language;
}

SdlDevice::SdlDevice(std::string productName, std::string version, std::string culture)
    : productName(std::move(productName)), version(std::move(version)), culture(std::move(culture)) {}

bool SdlDevice::IsAndroid() const {
    return std::string_view(SDL_GetPlatform()) == "Android";
}

bool SdlDevice::SupportsTouch() const {
    return SDL_GetNumTouchDevices() > 0;
}

// On Android this is true only after a successful RequestPermission on this object.
bool SdlDevice::HasPermission(std::string_view permission) const {
    return !IsAndroid() || granted.contains(permission);
}

void SdlDevice::RequestPermission([[maybe_unused]] std::string_view permission) {
#ifdef __ANDROID__
    // Waits for the user's answer; a refusal is not recorded, so a later call asks again.
    if (SDL_AndroidRequestPermission(std::string(permission).c_str())) granted.emplace(permission);
#endif
}

}  // namespace Platform
