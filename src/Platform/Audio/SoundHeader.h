#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// What a sound file says of itself, read before anything is decoded.
struct SoundHeader {
    // The rates that mixers play.
    static constexpr long LowestRate = 8000;
    static constexpr long HighestRate = 192000;
    // As many as the mixer can bring down to its own two.
    static constexpr int MostChannels = 8;

    // Why a sound of this header must not be played at all, whatever its length; empty when it may.
    std::string FormatRefusal() const;
    // Why a sound of this header must not be decoded whole for a use of at most `longestSeconds`; empty when it may.
    std::string Refusal(float longestSeconds) const;
    // The most frames that a sound at this rate may have for such a use.
    std::int64_t MostFrames(float longestSeconds) const;

    long rate = 0;
    int channels = 0;
    // Of samples for each channel: what the header claims, or what counting the frames without decoding them found.
    std::int64_t frames = 0;
};

}  // namespace Platform
