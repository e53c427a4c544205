#pragma once

#include <set>

#include "Engine/Ports/Device.h"

namespace Platform {

// The machine as SDL sees it. Only Android has permissions to ask for; elsewhere everything is granted.
class SdlDevice final : public Engine::Device {
public:
    SdlDevice(std::string productName, std::string version, std::string culture = PreferredCulture());

    static std::string PreferredCulture();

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
