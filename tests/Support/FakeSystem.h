#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Ports/Clock.h"
#include "Engine/Ports/Device.h"
#include "Engine/Ports/SettingsFile.h"

class FakeSettingsFile final : public Engine::SettingsFile {
public:
    std::string Name() const override { return "memory"; }
    std::string Read() override { return text; }
    void Replace(const std::string& value) override;
    std::string KeepAside() override { return "nowhere"; }

    // What a crash at this moment would leave under a key: "2", "it", or "(missing)".
    std::string Saved(const std::string& key) const;

    std::string text;
    int writes = 0;
};

// An English desktop, until a test says otherwise.
class FakeDevice final : public Engine::Device {
public:
    std::string Culture() const override { return culture; }
    std::string ProductName() const override { return "Lumenfold"; }
    std::string Version() const override { return version; }
    bool IsEditor() const override { return isEditor; }
    bool IsPlaying() const override { return isPlaying; }
    bool IsAndroid() const override { return isAndroid; }
    bool SupportsTouch() const override { return supportsTouch; }
    bool HasPermission(std::string_view permission) const override { return granted.contains(std::string(permission)); }
    void RequestPermission(std::string_view permission) override { requests.emplace_back(permission); }
    void RequestCameraAuthorization() override { requests.emplace_back("camera authorization"); }
    Engine::Authorization CameraAuthorization() const override { return cameraAuthorization; }

    std::string culture = "en_GB";
    std::string version = "1.2.3";
    bool isEditor = false;
    bool isPlaying = true;
    bool isAndroid = false;
    bool supportsTouch = false;
    std::set<std::string> granted;
    Engine::Authorization cameraAuthorization = Engine::Authorization::Granted;
    // In the order made.
    std::vector<std::string> requests;
};

// Runs with the game's time, from 09:07 on 5 December 2025.
class FakeClock final : public Engine::Clock {
public:
    Engine::LocalTime Now() const override;
    std::int64_t Milliseconds() const override;

    // Time that has passed outside the game.
    std::chrono::milliseconds skipped{0};
};
