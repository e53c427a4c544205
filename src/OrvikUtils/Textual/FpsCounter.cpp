/*
 * Works out a frame rate on each frame and shows it as text and colour in `TargetText`. `OnFrame`
 * goes through `Group` or `SingleFrame`; both take a value from `Sample` and hand the result to
 * `SetRate`. A frame that gives no value ends in `Skip`, which leaves `_fps` as it was, so the
 * label goes on showing the last good rate.
 */
#include "OrvikUtils/Textual/FpsCounter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Engine/Core/World.h"
#include "Engine/Ports/Clock.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Culture.h"

using namespace Engine;

namespace Orvik::Textual {
namespace {

constexpr float FillerSample = 0.001f;
constexpr int WindowMilliseconds = 1000;

// Some cultures write digits that take several bytes.
std::string FirstCharacters(std::string text, int count) {
    // In UTF-8 the bytes after the first of a character have 10 as their top bits, so only first
    // bytes use up the count. With a count of 2 and the text "144", the second 4 finds the count
    // at 0 and the cut begins there.
    const auto startsOneTooMany = [&](char byte) { return (byte & 0xC0) != 0x80 && count-- <= 0; };
    text.erase(std::ranges::find_if(text, startsOneTooMany), text.end());
    return text;
}

}  // namespace

void FpsCounter::Describe(Type<FpsCounter>& type) {
    type.Field("GroupSampling", &FpsCounter::GroupSampling)
        .Field("SampleSize", &FpsCounter::SampleSize)
        .Field("TargetText", &FpsCounter::TargetText)
        .Field("UpdateTextEvery", &FpsCounter::UpdateTextEvery)
        .Field("MaxTextLength", &FpsCounter::MaxTextLength)
        .Field("Smoothed", &FpsCounter::Smoothed)
        .Field("ForceIntResult", &FpsCounter::ForceIntResult)
        .Field("UseSystemTick", &FpsCounter::UseSystemTick)
        .Field("UseColors", &FpsCounter::UseColors)
        .Field("Good", &FpsCounter::Good)
        .Field("Okay", &FpsCounter::Okay)
        .Field("Bad", &FpsCounter::Bad)
        .Field("OkayBelow", &FpsCounter::OkayBelow)
        .Field("BadBelow", &FpsCounter::BadBelow)
        .Method("OnReset", &FpsCounter::OnReset);
}

void FpsCounter::OnReset() {
    // Assigns the settings base alone, so `GroupSampling`, `TargetText` and the samples collected
    // so far are kept.
    static_cast<FpsCounterSettings&>(*this) = {};
}

void FpsCounter::OnStart() {
    // The ring starts full of tiny values, so the average climbs as real samples replace them:
    // with 20 places, a first sample of 60 gives about 3. A negative `SampleSize` gives an empty
    // ring.
    FpsSamples.assign(static_cast<std::size_t>(std::max(SampleSize, 0)), FillerSample);
    // `OnFrame` uses the label without a test, so a counter that has none is switched off here.
    if (!TargetText) SetEnabled(false);
}

void FpsCounter::OnFrame() {
    GroupSampling ? Group() : SingleFrame();
    // Testing with >= also brings the index back to 0 after `SampleSize` has been lowered.
    SampleIndex = SampleIndex + 1 >= SampleSize ? 0 : SampleIndex + 1;
    // With `UpdateTextEvery` at 1 this runs 1, 2, 0, 1, so the text is written on every third
    // frame.
    TextUpdateIndex = TextUpdateIndex > UpdateTextEvery ? 0 : TextUpdateIndex + 1;
    if (TextUpdateIndex == UpdateTextEvery)
        TargetText->text = FirstCharacters(Unicode::FormatFloat(_fps), MaxTextLength);
    if (!UseColors) return;
    const auto isBelow = [&](int threshold) { return _fps < static_cast<float>(threshold); };
    // The lower limit comes first: with 30 and 60, a rate of 25 is below both and has to come out
    // as `Bad`, while 45 is `Okay` and 60 is `Good`.
    TargetText->color = isBelow(BadBelow) ? Bad : isBelow(OkayBelow) ? Okay : Good;
}

void FpsCounter::SingleFrame() {
    if (const auto sample = Sample()) SetRate(*sample);
}

void FpsCounter::Group() {
    if (SampleSize < 1 || SampleSize > std::ssize(FpsSamples)) {
        return Skip("SampleSize must be at least 1, and cannot grow once it has started");
    }
    const auto sample = Sample();
    if (!sample) return;
    FpsSamples.at(static_cast<std::size_t>(SampleIndex)) = *sample;
    SetRate(std::accumulate(FpsSamples.begin(), FpsSamples.begin() + SampleSize, 0.f) /
            static_cast<float>(FpsSamples.size()));
}

int FpsCounter::GetSystemFramerate() {
    const std::int64_t tick = Port<Clock>().Milliseconds();
    // The frame that closes a window is counted in the new one. After 60 calls in a window, the
    // next call, 1000 ms or more from its start, returns 60 and leaves the count at 1. The result
    // is 0 until a window with counted frames has closed.
    if (tick - _sysLastSysTick >= WindowMilliseconds) {
        _sysLastFrameRate = std::exchange(_sysFrameRate, 0);
        _sysLastSysTick = tick;
    }
    ++_sysFrameRate;
    return _sysLastFrameRate;
}

std::optional<float> FpsCounter::Sample() {
    if (UseSystemTick) return static_cast<float>(GetSystemFramerate());
    // The smoothed time is above 0 whenever the last one is.
    if (Time::Delta() > 0) return 1 / (Smoothed ? Time::SmoothedDelta() : Time::Delta());
    Skip("a frame time of 0 gives no rate");
    return {};
}

void FpsCounter::SetRate(float rate) {
    _fps = ForceIntResult ? std::trunc(rate) : rate;
    // A good frame ends the run, so the next skipped one is logged again.
    skipping = false;
}

void FpsCounter::Skip(std::string_view reason) {
    if (!std::exchange(skipping, true)) Log::Error("{}: {}", Path(), reason);
}

}  // namespace Orvik::Textual
