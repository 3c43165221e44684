/*
 * Runs generated sine waves and short hand-written buffers through Resample and checks length,
 * pitch, level and channel layout. Without a last argument the result is interleaved stereo; a
 * trailing 1 asks for a single channel.
 */
#include "engine/audio/Resampler.h"
#include <gtest/gtest.h>
#include "tests/engine/audio/SoundFixtures.h"

using namespace engine;
using namespace soundtest;

TEST(Resampler, KeepsPitchAndLevel) {
    struct Case { int inRate; double hz; };
    for (const Case c : {Case{44100, 440}, Case{22050, 3000}, Case{8000, 1000}, Case{96000, 10000},
                         Case{44100, 18000}}) {
        SCOPED_TRACE(c.inRate);
        auto in = Sine(c.inRate, 1, 0.5, c.hz, 0.8f);
        auto out = Resample(in.data(), int64_t(in.size()), 1, c.inRate, 48000);
        // Half a second at 48 kHz is 24000 frames, with two samples per frame, whatever the input
        // rate was.
        EXPECT_EQ(out.size(), size_t(24000) * 2);
        EXPECT_NEAR(Frequency(out, 48000, 2400, 21600), c.hz, c.hz * 1e-3);
        // A sine of amplitude 0.8 has an RMS of about 0.566. The window skips 2400 frames (50 ms)
        // at each end, where the tone starts and stops abruptly.
        EXPECT_NEAR(Rms(out, 0, 2400, 21600), 0.8 / std::sqrt(2.0), 0.01);
        EXPECT_EQ(Rms(out, 0, 0, 24000), Rms(out, 1, 0, 24000));
        // Kept mono, it is the same side, sample for sample.
        auto mono = Resample(in.data(), int64_t(in.size()), 1, c.inRate, 48000, 1);
        ASSERT_EQ(mono.size(), size_t(24000));
        for (size_t j = 0; j < mono.size(); ++j) ASSERT_EQ(mono[j], out[2 * j]) << j;
    }
}

TEST(Resampler, DownsamplingRemovesWhatTheNewRateCannotHold) {
    // 30 kHz cannot exist at 48 kHz; a naive resampler folds it down to 18 kHz.
    auto in = Sine(96000, 1, 0.5, 30000, 0.8f);
    auto out = Resample(in.data(), int64_t(in.size()), 1, 96000, 48000);
    EXPECT_LT(Rms(out, 0, 2400, 21600), 0.8 * 1e-3);
}

TEST(Resampler, SameRateOnlyPicksTheChannels) {
    std::vector<float> in = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};  // two frames of three channels
    // Frames are (0.1, 0.2, 0.3) and (0.4, 0.5, 0.6): stereo drops the third channel, mono keeps
    // the first.
    EXPECT_EQ(Resample(in.data(), 2, 3, 48000, 48000),
              (std::vector<float>{0.1f, 0.2f, 0.4f, 0.5f}));
    EXPECT_EQ(Resample(in.data(), 2, 3, 48000, 48000, 1), (std::vector<float>{0.1f, 0.4f}));
    EXPECT_TRUE(Resample(in.data(), 0, 1, 44100, 48000).empty());
}
