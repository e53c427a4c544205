/*
 * Answers requests for pictures by frame number and for sound by sample position, out of a file
 * that decodes only forwards. A decoder reads its pictures through one MediaStream and each sound
 * track through another, so a jump in one leaves the others where they were. Both sides remember
 * the last request: one that lies a little further on is reached by decoding, one that lies behind
 * it or more than a second ahead by a seek. Pictures come out as RGBA in the size given by Info,
 * while sound is added to what the caller's buffer already holds.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <stdexcept>

#include "Engine/Ports/Video.h"
#include "Platform/Modules/MediaStream.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

using namespace Engine;

namespace Platform {
namespace {

constexpr int MaxSide = 4096;
// Keeps the rounded count well inside an int, which ends near 2.1e9.
constexpr double MaxFrameCount = 1e9;
constexpr int BytesPerPixel = 4;
// To get further ahead than this, seeking is quicker than decoding all that lies between.
constexpr double SeekBeyondSeconds = 1;
// A sound decoder needs a few packets to settle after a seek.
constexpr double SoundRunUpSeconds = 0.1;
constexpr int SoundRate = VideoDecoder::SoundRate;
constexpr int SoundChannels = VideoDecoder::SoundChannels;

// One audio stream, converted to the port's rate and channels.
class SoundTrack {
public:
    SoundTrack(const std::string& path, int index) : stream(path, AVMEDIA_TYPE_AUDIO, index) {}

    // Adds to the samples instead of overwriting them, so several tracks can be mixed into one
    // buffer, which the caller has to clear beforehand. `samples` is interleaved: with two
    // channels, frame 100 begins at sample 200.
    void Mix(std::int64_t firstFrame, std::span<float> samples) {
        const std::int64_t first = firstFrame * SoundChannels;
        // `position` is where the previous call stopped, so steady playback gives exactly 0 and
        // never seeks. A small gap forwards needs no seek either, as Take decodes past it.
        const double secondsAhead = static_cast<double>(first - position) / SoundChannels / SoundRate;
        if (secondsAhead < 0 || secondsAhead > SeekBeyondSeconds) Seek(static_cast<double>(firstFrame) / SoundRate);
        position = first;
        for (float& sample : samples) sample += Take(position++);
    }

private:
    // Indexes must not fall between seeks, since blocks that have been passed are gone.
    float Take(std::int64_t index) {
        while (!ended && index >= blockStart + std::ssize(block)) DecodeBlock();
        const std::int64_t offset = index - blockStart;
        // Silence stands in where the track has no sound: before its first block, when it starts
        // later than the file, and after its end.
        return offset >= 0 && offset < std::ssize(block) ? block[static_cast<std::size_t>(offset)] : 0;
    }

    void Seek(double time) {
        stream.Seek(std::max(0.0, time - SoundRunUpSeconds));
        // A missing converter is also the sign for DecodeBlock to place the next block by its time
        // stamp. Dropping it clears the sound still held from the old position too.
        converter.reset();
        block.clear();
        blockStart = 0;
        ended = false;
    }

    void DecodeBlock() {
        ended = !stream.Advance();
        if (ended) return;
        const AVFrame& frame = stream.Frame();
        // Only the first block is placed by its time: rounded time stamps would leave clicks between the others.
        blockStart =
            converter ? blockStart + std::ssize(block) : std::llround(stream.FrameTime() * SoundRate) * SoundChannels;
        // Has to come after the block is placed, which depends on whether a converter existed. It
        // needs no settings here: swr_convert_frame sets it up from the two frames at the first
        // conversion.
        if (!converter) converter.reset(swr_alloc());

        const std::unique_ptr<AVFrame, FreedBy<av_frame_free>> converted(av_frame_alloc());
        if (!converter || !converted) Check(AVERROR(ENOMEM));
        // The converter reads the wanted format, rate and layout from this frame and allocates its
        // data. This format is interleaved, so that all channels lie in data[0].
        converted->format = AV_SAMPLE_FMT_FLT;
        converted->sample_rate = SoundRate;
        av_channel_layout_default(&converted->ch_layout, SoundChannels);
        Check(swr_convert_frame(converter.get(), converted.get(), &frame));
        const auto* first = reinterpret_cast<const float*>(converted->data[0]);
        // nb_samples counts per channel, hence the factor: 1024 stereo samples are 2048 floats.
        block.assign(first, first + std::ptrdiff_t{converted->nb_samples} * SoundChannels);
    }

    MediaStream stream;
    std::unique_ptr<SwrContext, FreedBy<swr_free>> converter;
    std::vector<float> block;
    // Both count single samples from the beginning.
    std::int64_t blockStart = 0;
    std::int64_t position = 0;
    bool ended = false;
};

class FfmpegDecoder final : public VideoDecoder {
public:
    explicit FfmpegDecoder(const std::string& path) : pictures(path, AVMEDIA_TYPE_VIDEO, 0) {
        info.width = pictures.Parameters().width;
        info.height = pictures.Parameters().height;
        if (std::min(info.width, info.height) < 1 || std::max(info.width, info.height) > MaxSide) {
            throw std::runtime_error("its pictures have no size, or are too large");
        }
        info.frameRate = pictures.FrameRate();
        const double count = std::round(pictures.EndTime() * info.frameRate);
        // Written as a negated whole so that a rate or count that is not a number is refused too.
        // An unknown duration arrives as 0 and fails at `count >= 1`.
        if (!(info.frameRate > 0 && count >= 1 && count <= MaxFrameCount)) {
            throw std::runtime_error("its length is unknown");
        }
        info.frameCount = static_cast<int>(count);
        info.audioTrackCount = pictures.CountStreams(AVMEDIA_TYPE_AUDIO);
        for (int track = 0; track < info.audioTrackCount; ++track) tracks.emplace_back(path, track);
    }

    const VideoInfo& Info() const override { return info; }

    // Gives the first picture numbered `frame` or later, or the last one when the stream ends
    // sooner. Asking for the same frame again decodes nothing and only converts the current
    // picture once more.
    void ReadPicture(int frame, std::span<std::uint8_t> pixels) override {
        // Measured from the last request, not from the decoded picture, which may be ahead of it.
        // If the file has pictures 10 and 14 only, asking for 11 decodes 14, and asking for 12
        // then keeps 14 without a seek.
        if (frame < lastAsked || frame - lastAsked > SeekBeyondSeconds * info.frameRate) SeekBefore(frame);
        lastAsked = frame;
        while ((!decoded || *decoded < frame) && DecodePicture()) {
        }
        if (!decoded) throw std::runtime_error("a picture is missing");
        Convert(pictures.Frame(), pixels);
    }

    // A track number out of range throws std::out_of_range from at().
    void MixSound(int track, std::int64_t firstSoundFrame, std::span<float> samples) override {
        tracks.at(static_cast<std::size_t>(track)).Mix(firstSoundFrame, samples);
    }

private:
    bool DecodePicture() {
        if (!pictures.Advance()) return false;
        // Rounding absorbs coarse time stamps: at 30 frames a second, a picture stamped 0.033 s
        // gives 0.99 and so is number 1.
        decoded = std::round(pictures.FrameTime() * info.frameRate);
        return true;
    }

    // Files are indexed in the order of decoding, so a seek may land on a key frame that is shown too late.
    void SeekBefore(int frame) {
        const double time = frame / info.frameRate;
        // The margin grows as 0, 1, 3, 7, 15 frames, which takes few seeks even where key frames
        // are far apart. For frame 10 the step of 15 goes back to the beginning, and the search
        // ends there whatever it finds. ReadPicture then decodes forwards from the picture found.
        for (double margin = 0;; margin = 2 * margin + 1 / info.frameRate) {
            pictures.Seek(std::max(0.0, time - margin));
            decoded.reset();
            if ((DecodePicture() && *decoded <= frame) || margin >= time) return;
        }
    }

    void Convert(const AVFrame& picture, std::span<std::uint8_t> pixels) {
        // sws_getCachedContext either returns the context it is given or frees it and makes
        // another, so ownership must be released to it first. The picture's own size and format
        // are passed each time because they can change within a stream.
        scaler.reset(sws_getCachedContext(scaler.release(), picture.width, picture.height,
                                          static_cast<AVPixelFormat>(picture.format), info.width, info.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw std::runtime_error("its pictures are of an unknown kind");
        // The scaler may write beyond the end of a row, so it gets a padded frame of its own.
        if (!converted) converted.reset(av_frame_alloc());
        if (!converted) Check(AVERROR(ENOMEM));
        // Allocates the target's buffer at the first call; later calls write into the same frame.
        Check(sws_scale_frame(scaler.get(), converted.get(), &picture));

        const std::ptrdiff_t rowBytes = std::ptrdiff_t{info.width} * BytesPerPixel;
        if (std::ssize(pixels) != rowBytes * info.height)
            throw std::invalid_argument("the pixels do not fit the video");
        // Row by row, because a row of the padded frame may take more bytes than the width times 4
        // that the caller's rows take.
        for (std::ptrdiff_t row = 0; row < info.height; ++row) {
            std::copy_n(converted->data[0] + row * converted->linesize[0], rowBytes, pixels.begin() + row * rowBytes);
        }
    }

    MediaStream pictures;
    std::deque<SoundTrack> tracks;
    VideoInfo info;
    // sws_freeContext takes the pointer itself, not its address, so FreedBy does not fit here.
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler{nullptr, sws_freeContext};
    std::unique_ptr<AVFrame, FreedBy<av_frame_free>> converted;
    // The frame of the latest ReadPicture call; at 0, a first request near the beginning needs no
    // seek.
    int lastAsked = 0;
    // The number of the current picture, by its time.
    std::optional<double> decoded;
};

class FfmpegVideo final : public Video {
public:
    std::unique_ptr<VideoDecoder> Open(const std::string& path) override {
        return std::make_unique<FfmpegDecoder>(path);
    }
};

}  // namespace
}  // namespace Platform

extern "C" void MakePort(std::unique_ptr<Video>& port) {
    // What goes wrong reaches the developer log as an exception.
    av_log_set_level(AV_LOG_QUIET);
    port = std::make_unique<Platform::FfmpegVideo>();
}
