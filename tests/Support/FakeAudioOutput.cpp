/*
 * Keeps a record of each sound or stream started and hands out a voice that writes to it. History
 * and voice share the record, so it can still be inspected after the voice is destroyed, which
 * marks it as cut. Nothing ends a clip actively: whether it sounds is worked out from game time
 * when asked.
 */
#include "Support/FakeAudioOutput.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Globals.h"

using namespace Engine;

namespace {

class FakeVoice final : public StreamVoice {
public:
    explicit FakeVoice(std::shared_ptr<FakeAudioOutput::Sounding> record) : record(std::move(record)) {}
    ~FakeVoice() override { record->cut = true; }

    void SetVolume(float volume) override { record->volume = volume; }
    bool IsPlaying() const override { return record->IsPlaying(); }
    void Queue(std::span<const float> samples) override {
        record->queuedSamples += samples.size();
        // An empty block keeps the previous peak. The maximum is signed: -0.9 and 0.2 give 0.2.
        if (!samples.empty()) record->lastPeak = std::ranges::max(samples);
    }
    void DropQueued() override { record->queuedSamples = 0; }
    void SetPaused(bool paused) override { record->paused = paused; }

private:
    std::shared_ptr<FakeAudioOutput::Sounding> record;
};

}  // namespace

bool FakeAudioOutput::Sounding::IsPlaying() const {
    // Being cut or paused outweighs looping. A clip of 1 second started at 2 no longer sounds at
    // 3.
    return !cut && !paused && (loop || Time::Now() < endsAt);
}

std::optional<float> FakeAudioOutput::Measure(const std::shared_ptr<const EncodedSound>& sound) {
    for (const char* signature : {"OggS", "RIFF", "ID3", "\xFF"}) {
        if (sound->bytes.starts_with(signature)) return clipSeconds;
    }
    return std::nullopt;
}

std::unique_ptr<Voice> FakeAudioOutput::Play(const std::shared_ptr<const EncodedSound>& sound, float volume,
                                             bool loop) {
    history.push_back(std::make_shared<Sounding>(Sounding{sound->name, volume, loop, Time::Now() + clipSeconds}));
    return std::make_unique<FakeVoice>(history.back());
}

std::unique_ptr<StreamVoice> FakeAudioOutput::OpenStream(int, int) {
    // The loop flag keeps a stream sounding until it is paused or cut, since its endsAt stays 0.
    history.push_back(std::make_shared<Sounding>(Sounding{.name = "stream", .loop = true}));
    return std::make_unique<FakeVoice>(history.back());
}

std::vector<std::string> FakeAudioOutput::TakeStarted() {
    std::vector<std::string> names;
    // History only grows, so this index keeps marking the first name not yet reported.
    for (; taken < history.size(); ++taken) names.push_back(history[taken]->name);
    return names;
}

std::vector<std::string> FakeAudioOutput::Playing() const {
    std::vector<std::string> names;
    for (const auto& sounding : history) {
        if (sounding->IsPlaying()) names.push_back(sounding->name);
    }
    return names;
}

int FakeAudioOutput::TimesPlayed(const std::string& name) const {
    return static_cast<int>(std::ranges::count(history, name, &Sounding::name));
}

const FakeAudioOutput::Sounding& FakeAudioOutput::Last(const std::string& name) const {
    const auto found = std::ranges::find(history.rbegin(), history.rend(), name, &Sounding::name);
    if (found == history.rend()) throw std::runtime_error(name + " has not been played");
    return **found;
}
