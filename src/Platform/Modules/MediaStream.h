#pragma once

#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Platform {

// Passes on a result of FFmpeg's, or throws the error that it stands for.
int Check(int result);

template <auto Free>
struct FreedBy {
    template <class T>
    void operator()(T* handle) const {
        Free(&handle);
    }
};

// The decoded frames of one stream of a file. Each stream opens the file for itself, so that the picture and the
// sound tracks can be read and sought independently, with no queue of packets between them.
class MediaStream {
public:
    // The stream that is number `index`, from 0, among those of its kind.
    MediaStream(const std::string& path, AVMediaType kind, int index);

    int CountStreams(AVMediaType kind) const { return static_cast<int>(StreamsOf(kind).size()); }
    const AVCodecParameters& Parameters() const { return *stream->codecpar; }
    double FrameRate() const { return av_q2d(av_guess_frame_rate(file.get(), stream, nullptr)); }
    // All times are seconds from the beginning of the file.
    double EndTime() const;

    // False at the end of the stream, where the last frame stays the current one.
    bool Advance();
    const AVFrame& Frame() const { return *current; }
    double FrameTime() const { return TimeOf(current->best_effort_timestamp, *stream); }
    // The next frame is then a key frame near this time, as a rule before it.
    void Seek(double time);

private:
    std::vector<AVStream*> StreamsOf(AVMediaType kind) const;
    double TimeOf(std::int64_t stamp, const AVStream& owner) const;
    void FeedDecoder();

    std::unique_ptr<AVFormatContext, FreedBy<avformat_close_input>> file;
    std::unique_ptr<AVCodecContext, FreedBy<avcodec_free_context>> decoder;
    std::unique_ptr<AVPacket, FreedBy<av_packet_free>> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FreedBy<av_frame_free>> current{av_frame_alloc()};
    std::unique_ptr<AVFrame, FreedBy<av_frame_free>> next{av_frame_alloc()};
    AVStream* stream = nullptr;
    double origin = 0;
    // The end of the latest packet seen, of any stream.
    double furthest = 0;
};

}  // namespace Platform
