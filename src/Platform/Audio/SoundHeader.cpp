/*
 * Judges a sound by its header alone and words the reason for each refusal.
 */
#include "Platform/Audio/SoundHeader.h"

#include <fmt/core.h>

#include <cmath>

namespace Platform {

std::string SoundHeader::FormatRefusal() const {
    if (rate < LowestRate || rate > HighestRate) {
        return fmt::format("its rate of {} Hz is not one that a mixer plays", rate);
    }
    if (channels < 1 || channels > MostChannels) return fmt::format("it has {} channels", channels);
    return {};
}

std::string SoundHeader::Refusal(float longestSeconds) const {
    // The format goes first, so the rate is at least 8000 by the time it divides below.
    if (auto refusal = FormatRefusal(); !refusal.empty()) return refusal;
    if (frames > MostFrames(longestSeconds)) {
        return fmt::format("it lasts {:g} s, and its use allows {:g} s", static_cast<double>(frames) / rate,
                           longestSeconds);
    }
    return {};
}

std::int64_t SoundHeader::MostFrames(float longestSeconds) const {
    // Rounds down: at 11025 Hz, 0.5 s allows 5512 frames, and 5513 are refused.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(rate) * longestSeconds));
}

}  // namespace Platform
