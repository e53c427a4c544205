#pragma once

#include <cstdint>
#include <string>

// Sound files that keep to the form of their kind and lie about what they hold. Checksums are made good again, so
// that only what they claim can give them away.
namespace LyingSounds {

// Where a WAV file made by Wave keeps its sizes.
inline constexpr std::size_t RiffSizeAt = 4;
inline constexpr std::size_t DataSizeAt = 40;

// Silence in 16-bit samples, whatever the rate and channels.
std::string Wave(std::uint32_t rate, std::uint16_t channels, std::size_t dataBytes);
// As tools write them: with a chunk of tags after the samples, of an odd size and padded or not; or to a pipe, which
// cannot go back to set the sizes, that are then the most that they can be, or a few bytes less.
std::string WithTagAfterSamples(std::string wave, std::size_t tagBytes, bool isPadded = true);
std::string AsWrittenToAPipe(std::string wave, bool isFull);
// Replaces four bytes, the little end first.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value);

// An Ogg Vorbis file with another rate in its first header.
std::string WithVorbisRate(std::string ogg, std::uint32_t rate);
// An Ogg Vorbis file whose last page claims that the sound ends after so many frames.
std::string WithVorbisLength(std::string ogg, std::int64_t frames);

// How many bytes the pages of an Ogg Vorbis file take that hold its headers and no samples.
std::size_t VorbisHeadersBytes(const std::string& ogg);

// An MPEG file whose header frame claims this number of frames.
std::string WithMpegFrames(std::string mpeg, std::uint32_t frames);

std::string Repeated(const std::string& bytes, int times);

}  // namespace LyingSounds
