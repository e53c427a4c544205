/*
 * Decodes a short clip and compares its pictures and sound with values worked out from the frame
 * number and the sample time. Each test gets its own decoder from the fixture, and one decoder
 * then serves reads at scattered positions, so a result must not depend on what was read before.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "Platform/ModuleVideo.h"
#include "Support/Paths.h"

using namespace Engine;

namespace {

constexpr int Rate = VideoDecoder::SoundRate;

class RealVideo : public testing::Test {
protected:
    std::vector<float> Sound(int track, std::int64_t first, std::size_t frames) {
        // Two floats a frame, left channel first, all zero before the decoder mixes into them.
        std::vector<float> samples(frames * 2);
        decoder->MixSound(track, first, samples);
        return samples;
    }

    Platform::ModuleVideo video;
    std::unique_ptr<VideoDecoder> decoder = video.Open(BuildPath("fixtures/video/tones.mp4"));
};

// How far the left channel is from the tone that the clip was made of, in step with it.
double DistanceFromTone(const std::vector<float>& samples, std::int64_t first, double hertz) {
    constexpr double Amplitude = 0.125 / std::numbers::sqrt2;
    double worst = 0;
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        // Time runs from the start of the clip, not of the buffer, so a shifted read shows as a
        // phase error. At 1000 Hz a shift of about 48 µs already reaches the limit of 0.3.
        const double time = static_cast<double>(first + static_cast<std::int64_t>(frame)) / Rate;
        worst =
            std::max(worst, std::abs(samples[frame * 2] / Amplitude - std::sin(2 * std::numbers::pi * hertz * time)));
    }
    return worst;
}

TEST_F(RealVideo, GivesExactlyThePictureAskedForInAnyOrder) {
    EXPECT_THAT(decoder->Info(), testing::FieldsAre(20, 16, 10, 20, 2));
    std::vector<std::uint8_t> pixels(20 * 16 * 4);
    for (const int frame : {0, 1, 2, 5, 19, 19, 11, 10, 7, 6, 4, 17, 0}) {
        decoder->ReadPicture(frame, pixels);
        // The byte rises by 10 a frame, so the tolerance of 4 still tells neighbours apart: frame
        // 7 gives 66 to 74, frame 6 at most 64.
        EXPECT_NEAR(pixels[1], 10 * frame, 4) << "frame " << frame;
        EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()),
                    testing::ElementsAre(testing::Gt(240), testing::Lt(15), testing::Lt(15), 255));
    }
}

TEST_F(RealVideo, EachTrackSoundsInStepWhereverItIsRead) {
    for (const auto& [track, hertz] : {std::pair(0, 440), std::pair(1, 1000)}) {
        for (const std::int64_t first : {4410, 8820, 79000, 30001}) {
            EXPECT_LT(DistanceFromTone(Sound(track, first, 4410), first, hertz), 0.3) << track << " at " << first;
        }
        EXPECT_THAT(Sound(track, 3 * Rate, 100), testing::Each(0));
    }
}

}  // namespace
