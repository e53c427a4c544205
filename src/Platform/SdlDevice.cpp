#include "Platform/SdlDevice.h"

#include <SDL.h>

#include <memory>

namespace Platform {

std::string SdlDevice::PreferredCulture() {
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

bool SdlDevice::HasPermission(std::string_view permission) const {
    return !IsAndroid() || granted.contains(permission);
}

void SdlDevice::RequestPermission([[maybe_unused]] std::string_view permission) {
#ifdef __ANDROID__
    if (SDL_AndroidRequestPermission(std::string(permission).c_str())) granted.emplace(permission);
#endif
}

}  // namespace Platform
