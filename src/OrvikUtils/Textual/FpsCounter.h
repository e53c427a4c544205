#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class LegacyText;
}  // namespace Engine

namespace Orvik::Textual {

// The settings of an FpsCounter that a reset restores.
struct FpsCounterSettings {
    int SampleSize = 20;
    // The text is rewritten once in this many frames plus two.
    int UpdateTextEvery = 1;
    int MaxTextLength = 5;
    bool Smoothed = true;
    bool ForceIntResult = true;
    // Counts the frames in a second of the system's clock instead of using frame times.
    bool UseSystemTick = false;
    bool UseColors = true;
    Color Good{0, 1, 0, 1};
    Color Okay{1, 235.f / 255, 4.f / 255, 1};
    Color Bad{1, 0, 0, 1};
    int OkayBelow = 60;
    int BadBelow = 30;
};

// Shows the frame rate in a label, coloured by how good it is.
class FpsCounter : public Engine::Component, public FpsCounterSettings {
public:
    static void Describe(Engine::Type<FpsCounter>& type);

    float Framerate() const { return _fps; }
    virtual void OnReset();

    // Averages over a ring of samples instead of showing the last frame alone.
    bool GroupSampling = true;
    Ref<Engine::LegacyText> TargetText;

protected:
    void OnStart() override;
    void OnFrame() override;
    virtual void SingleFrame();
    virtual void Group();
    // The frames of the last whole second.
    virtual int GetSystemFramerate();

    std::vector<float> FpsSamples;
    int SampleIndex = 0;
    int TextUpdateIndex = 0;

private:
    std::optional<float> Sample();
    void SetRate(float rate);
    void Skip(std::string_view reason);

    float _fps = 0;
    std::int64_t _sysLastSysTick = 0;
    int _sysLastFrameRate = 0;
    int _sysFrameRate = 0;
    // One error covers a whole run of skipped frames.
    bool skipping = false;
};

}  // namespace Orvik::Textual
