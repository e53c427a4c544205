/*
 * Reads one stream of a file packet by packet and turns it into decoded frames. Advance asks the
 * decoder for a frame and, as long as that wants more input, has FeedDecoder read on to the next
 * packet of the stream. Time stamps are counted in each stream's own unit, so they are converted
 * to seconds and shifted by `origin`, which makes the file begin at 0; Seek goes the opposite way.
 * Failures of the library become exceptions through Check.
 */
#include "Platform/Modules/MediaStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace Platform {
namespace {

// A file whose data ends this much sooner than it says has been cut short.
constexpr double MissingSecondsTolerated = 0.5;

// File times count in units of 1/AV_TIME_BASE second: 1500000 is 1.5 s. An unknown time becomes 0.
double Seconds(std::int64_t fileTime) {
    return fileTime == AV_NOPTS_VALUE ? 0 : static_cast<double>(fileTime) / AV_TIME_BASE;
}

}  // namespace

int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

MediaStream::MediaStream(const std::string& path, AVMediaType kind, int index) {
    AVFormatContext* opened = nullptr;
    // The prefix keeps a path from being taken for a URL.
    Check(avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, nullptr));
    // Owned only from here on, as avformat_open_input frees its context itself when it fails.
    file.reset(opened);
    Check(avformat_find_stream_info(file.get(), nullptr));
    origin = Seconds(file->start_time);

    if (index >= CountStreams(kind)) Check(AVERROR_STREAM_NOT_FOUND);
    stream = StreamsOf(kind)[static_cast<std::size_t>(index)];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
    decoder.reset(avcodec_alloc_context3(codec));
    // The packet and both frames were allocated by their member initialisers, which cannot report
    // a failure.
    if (!decoder || !packet || !current || !next) Check(AVERROR(ENOMEM));
    Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar));
    decoder->pkt_timebase = stream->time_base;
    Check(avcodec_open2(decoder.get(), codec, nullptr));
}

double MediaStream::EndTime() const {
    if (stream->duration == AV_NOPTS_VALUE) return Seconds(file->duration);
    // With an origin of 1.4 s, a stream that starts at 1.4 s and lasts 10 s ends at 10. The file's
    // duration above is a length already and needs no shift.
    return TimeOf(stream->start_time, *stream) + static_cast<double>(stream->duration) * av_q2d(stream->time_base);
}

// Receiving clears the target frame even when there is nothing to receive. Hence it goes into
// `next`, and the swap on success alone leaves the current frame intact at the end.
bool MediaStream::Advance() {
    int result = 0;
    while ((result = avcodec_receive_frame(decoder.get(), next.get())) == AVERROR(EAGAIN)) FeedDecoder();
    if (result == AVERROR_EOF) return false;
    Check(result);
    current.swap(next);
    return true;
}

void MediaStream::Seek(double time) {
    const std::int64_t stamp = std::llround((origin + time) / av_q2d(stream->time_base));
    // The upper bound is raised to the stream's start, so that a time before its first frame can
    // still land on that frame.
    Check(avformat_seek_file(file.get(), stream->index, INT64_MIN, stamp, std::max(stamp, stream->start_time), 0));
    // Drops frames from the old position, and lets a decoder that has reached its end take packets
    // again.
    avcodec_flush_buffers(decoder.get());
}

std::vector<AVStream*> MediaStream::StreamsOf(AVMediaType kind) const {
    std::vector<AVStream*> found;
    for (AVStream* candidate : std::span(file->streams, file->nb_streams)) {
        if (candidate->codecpar->codec_type == kind) found.push_back(candidate);
    }
    return found;
}

// `owner` gives the unit of the stamp, which differs between the streams of one file.
double MediaStream::TimeOf(std::int64_t stamp, const AVStream& owner) const {
    return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * av_q2d(owner.time_base) - origin;
}

void MediaStream::FeedDecoder() {
    do {
        av_packet_unref(packet.get());
        const int result = av_read_frame(file.get(), packet.get());
        if (result == AVERROR_EOF) {
            // With an end at 10 s, data up to 9.6 s passes and data up to 9.4 s throws. Packets of
            // other streams count as well, since the loop notes their times before it skips them.
            if (furthest + MissingSecondsTolerated < EndTime()) throw std::runtime_error("the file is cut short");
            // An empty packet makes the decoder hand out the frames it still holds back before it
            // reports the end.
            Check(avcodec_send_packet(decoder.get(), nullptr));
            return;
        }
        Check(result);
        const AVStream& owner = *file->streams[packet->stream_index];
        const double length = static_cast<double>(packet->duration) * av_q2d(owner.time_base);
        furthest = std::max(furthest, TimeOf(packet->pts, owner) + length);
    } while (packet->stream_index != stream->index);
    // The decoder has room for it, because Advance feeds it only after it has asked for input.
    Check(avcodec_send_packet(decoder.get(), packet.get()));
}

}  // namespace Platform
