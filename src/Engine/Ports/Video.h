#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    int frameCount = 0;
    int audioTrackCount = 0;
};

// An open video file. Any part of it can be read at any time, but reading on from the last read is the cheapest.
// Where the file is damaged, reading throws a std::runtime_error.
class VideoDecoder {
public:
    // Sound comes at this many frames a second, each a left and a right sample from -1 to 1.
    static constexpr int SoundRate = 44100;
    static constexpr int SoundChannels = 2;

    virtual ~VideoDecoder() = default;

    virtual const VideoInfo& Info() const = 0;
    // Fills width x height pixels of red, green, blue and alpha, the top row first.
    virtual void ReadPicture(int frame, std::span<std::uint8_t> pixels) = 0;
    // Adds a track's sound to `samples`. Where the track has none, it adds nothing.
    virtual void MixSound(int track, std::int64_t firstSoundFrame, std::span<float> samples) = 0;
};

// The way to video files.
class Video {
public:
    virtual ~Video() = default;

    // Throws a std::runtime_error when the file is missing or is no video.
    virtual std::unique_ptr<VideoDecoder> Open(const std::string& path) = 0;
};

}  // namespace Engine
