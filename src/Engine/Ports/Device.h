#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class Authorization { Pending, Granted, Refused };

// The machine that the game runs on, and the application as that machine knows it.
class Device {
public:
    virtual ~Device() = default;

    // The user's language and region, such as "it_IT" or "en".
    virtual std::string Culture() const = 0;
    // The culture's language code alone.
    std::string Language() const {
        const std::string culture = Culture();
        return culture.substr(0, culture.find('_'));
    }
    bool IsItalian() const { return Language() == "it"; }

    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    virtual bool IsEditor() const = 0;
    // False only while an editor holds the game still.
    virtual bool IsPlaying() const = 0;
    virtual bool IsAndroid() const = 0;
    virtual bool SupportsTouch() const = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    // The answer may take many frames.
    virtual void RequestCameraAuthorization() = 0;
    virtual Authorization CameraAuthorization() const = 0;

    // In frames a second; 0 or less leaves the pace to the display.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }

private:
    int targetFrameRate = 0;
};

}  // namespace Engine
