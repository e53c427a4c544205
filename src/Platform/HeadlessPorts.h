#pragma once

#include "Engine/Ports/AudioOutput.h"
#include "Engine/Ports/SettingsFile.h"

// Ports for tools, which must leave the player's speakers and saved game alone.
namespace Platform {

// Every sound is over as soon as it starts, unless it loops.
class SilentOutput final : public Engine::AudioOutput {
public:
    using Sound = std::shared_ptr<const Engine::EncodedSound>;

    std::optional<float> Measure(const Sound&) override { return 0.f; }
    std::unique_ptr<Engine::Voice> Play(const Sound&, float /*volume*/, bool loop) override {
        return std::make_unique<Silence>(loop);
    }
    std::unique_ptr<Engine::StreamVoice> OpenStream(int /*sampleRate*/, int /*channels*/) override {
        return std::make_unique<Silence>(true);
    }

private:
    class Silence final : public Engine::StreamVoice {
    public:
        explicit Silence(bool lasts) : lasts(lasts) {}

        void SetVolume(float) override {}
        bool IsPlaying() const override { return lasts; }
        void Queue(std::span<const float>) override {}
        void DropQueued() override {}
        void SetPaused(bool) override {}

    private:
        bool lasts;
    };
};

class MemorySettingsFile final : public Engine::SettingsFile {
public:
    std::string Name() const override { return "memory"; }
    std::string Read() override { return text; }
    void Replace(const std::string& value) override { text = value; }
    std::string KeepAside() override { return "nowhere"; }

private:
    std::string text;
};

}  // namespace Platform
