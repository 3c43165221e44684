/*
 * Drives a Mixer through an AudioOutput in its different modes. In clock mode Advance() renders
 * the frames and the capture holds them; in silent mode Advance() still moves the voices along; in
 * device mode SDL pulls the sound and Advance() must leave the mixer alone. The driver is picked
 * through environment variables, which have to be set before Open() is called.
 */
#include "engine/audio/AudioOutput.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/SoundFixtures.h"

using namespace engine;
using namespace soundtest;

namespace {

// Mono, at MixRate and at half level, so nothing is resampled or limited and the capture can be
// compared with the decoded clip directly.
AudioClipPtr Tone(double seconds) {
    return AudioClip::FromSamples("tone", Sine(MixRate, 1, seconds, 440, 0.5f), 1, MixRate);
}

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* v = std::getenv(name.c_str())) old = v;
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // An empty optional means the variable did not exist, which is not the same as being set to an
    // empty string, so it is removed again.
    ~ScopedEnv() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1); else ::unsetenv(name.c_str());
    }
};

}  // namespace

TEST(AudioOutput, ClockRendersExactlyTheFramesOfTheTimeGiven) {
    Mixer mixer;
    AudioOutput out(mixer);
    out.OpenClock();
    out.SetCapture(true);
    auto clip = Tone(0.5);
    ChannelId ch = mixer.CreateChannel();
    mixer.Play(ch, clip);

    // Ninety steps of 1/90 s (533.3 frames each) are one second exactly: no rounding drift.
    for (int i = 0; i < 90; ++i) out.Advance(1.0 / 90.0);
    auto captured = out.TakeCapture();
    // One second of stereo is 48000 frames, or 96000 floats. The clip fills the first half, and
    // what follows must be exact zeros.
    ASSERT_EQ(captured.size(), size_t(MixRate) * 2);
    const std::vector<float> want = clip->Decode();
    for (size_t i = 0; i < want.size(); ++i) ASSERT_FLOAT_EQ(captured[i], want[i]) << i;
    for (size_t i = want.size(); i < captured.size(); ++i) ASSERT_EQ(captured[i], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(ch));
    EXPECT_EQ(mixer.FramesRendered(), MixRate);

    // Zero, negative and NaN steps must neither render frames nor disturb the frame count.
    out.Advance(0);
    out.Advance(-1);
    out.Advance(std::nan(""));
    EXPECT_EQ(mixer.FramesRendered(), MixRate);
    // The earlier TakeCapture() emptied the buffer, so anything found here would have come from
    // the three calls above.
    EXPECT_TRUE(out.TakeCapture().empty());
}

TEST(AudioOutput, SilentStillMovesTime) {
    struct Case { const char* rule; const char* driver; bool sound; const char* logLine; };
    const Case cases[] = {
        {"sound switched off", "dummy", false, "sound is off"},
        {"no device", "no-such-driver", true, "no sound device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Declared before the output, so the variable is in place when Open() runs and is restored
        // after the output is gone.
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        Mixer mixer;
        AudioOutput out(mixer);
        LogCapture log;
        EXPECT_EQ(out.Open(c.sound), AudioOutput::Mode::Silent);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.logLine));

        ChannelId ch = mixer.CreateChannel();
        mixer.Play(ch, Tone(0.5));
        // Two steps of 0.25 s make up the clip's 0.5 s: it is half way after the first and over
        // after the second, though nothing is heard.
        out.Advance(0.25);
        EXPECT_TRUE(mixer.IsPlaying(ch));
        EXPECT_DOUBLE_EQ(mixer.Time(ch), 0.25);
        out.Advance(0.25);
        EXPECT_FALSE(mixer.IsPlaying(ch));
    }
}

TEST(AudioOutput, DeviceModePlaysThroughTheDriver) {
    TempDir dir;
    const std::string raw = dir.File("out.raw");
    // SDL's disk driver writes the sound it would play to the named file, which gives the test a
    // recording of the device path. A delay of 0 keeps it from pausing between buffers.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", raw);
    ScopedEnv delay("SDL_DISKAUDIODELAY", "0");

    Mixer mixer;
    ChannelId ch = mixer.CreateChannel();
    auto clip = Tone(0.2);
    {
        // The inner scope closes and destroys the output before the recording is read, so the
        // driver has finished with the file.
        AudioOutput out(mixer);
        ASSERT_EQ(out.Open(), AudioOutput::Mode::Device);
        mixer.Play(ch, clip);
        // The voice ends on the device's schedule, so the test polls; the deadline turns a device
        // that never pulls sound into a failed check instead of a hang.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (mixer.IsPlaying(ch) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_FALSE(mixer.IsPlaying(ch));
        out.Advance(1.0);  // the device drives the mixer; the clock must not render on top
        out.Close();
        EXPECT_EQ(out.mode(), AudioOutput::Mode::Closed);
    }

    // The recording holds the tone at its level and pitch somewhere after a stretch of silence.
    std::ifstream in(raw, std::ios::binary);
    // The extra parentheses keep the line from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The division drops a trailing partial float, and memcpy avoids reading the char buffer
    // through a float pointer.
    std::vector<float> rec(bytes.size() / sizeof(float));
    std::memcpy(rec.data(), bytes.data(), rec.size() * sizeof(float));
    // Counts frames, not floats, up to the first left sample that isn't zero. A sine starts at
    // zero, so this lands one frame into the tone, which the tolerances below absorb.
    size_t start = 0;
    while (start < rec.size() / 2 && rec[2 * start] == 0.0f) ++start;
    // Makes sure the recording reaches as far as the measured range, which would otherwise run
    // past its end.
    ASSERT_GE(rec.size() / 2, start + size_t(clip->frameCount()));
    const size_t end = start + size_t(clip->frameCount());
    EXPECT_NEAR(Rms(rec, 0, start, end), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(Rms(rec, 1, start, end), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(Frequency(rec, MixRate, start, end), 440.0, 0.5);
}
