#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Platform {

// A sound in the mixer's format, or why there is none.
struct DecodedSound {
    std::shared_ptr<Mix_Chunk> chunk;
    // Empty when the bytes are no WAV, Ogg Vorbis or MPEG sound at all.
    std::string refusal;
};

// On any thread. A sound whose header claims a rate that no mixer plays, or a length beyond `longestSeconds`, is
// refused before it is decoded, and so is one whose sizes lead to no samples; decoding stops, and refuses, where the
// samples go beyond what the header claims. Of a WAV file, what it really holds is taken, whatever its sizes claim.
DecodedSound DecodeSound(std::string_view bytes, float longestSeconds);

}  // namespace Platform
