#pragma once

#include <functional>
#include <set>
#include <vector>

#include "Engine/Ports/Device.h"

namespace Platform {

// The machine as SDL sees it. Only Android has permissions to ask for; elsewhere everything is granted.
class SdlDevice final : public Engine::Device {
public:
    SdlDevice(std::string productName, std::string version, std::string culture);

    using Environment = std::function<const char*(const char*)>;

    // As a program translated into these languages chooses on this system. Where the environment names a locale, that
    // is, by LC_ALL, LC_MESSAGES or LANG in this order, LANGUAGE may list choices before it, the first of which that
    // is among the translations wins. "C" and "POSIX", or no locale, stand for untranslated English. An environment
    // that says nothing at all leaves the choice to SDL, which knows what phones say.
    static std::string PreferredCulture(const std::vector<std::string>& translations,
                                        const Environment& environment = std::getenv);

    std::string Culture() const override { return culture; }
    std::string ProductName() const override { return productName; }
    std::string Version() const override { return version; }
    bool IsEditor() const override { return false; }
    bool IsPlaying() const override { return true; }
    bool IsAndroid() const override;
    bool SupportsTouch() const override;

    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    // Android guards the camera by its permission alone.
    void RequestCameraAuthorization() override {}
    Engine::Authorization CameraAuthorization() const override { return Engine::Authorization::Granted; }

private:
    std::string productName;
    std::string version;
    std::string culture;
    std::set<std::string, std::less<>> granted;
};

}  // namespace Platform
