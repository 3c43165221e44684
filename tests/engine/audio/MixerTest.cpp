/*
 * Renders a Mixer into buffers and compares the frames with values worked out by hand. The clips
 * are made so that a sample explains itself: Level() shows what was summed, Ramp() shows which
 * frame was read, and the streamed music has a different tone on either side. Tests set up
 * channels, call Render() and then read both the sound and the state, since the position and the
 * end of a voice move with the frames rendered. Control calls may come from another thread than
 * Render(), which the tests with a device thread exercise.
 */
#include "engine/audio/Mixer.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "tests/engine/audio/SoundFixtures.h"

using namespace engine;

namespace {

// Clips hold 16-bit samples.
constexpr double Pcm = 1.0 / 32768;

// A clip holding one value on both sides.
AudioClipPtr Level(float value, int frames) {
    std::vector<float> s(size_t(frames) * 2, value);
    return AudioClip::FromSamples("level", s, 2, MixRate);
}

// value i / 1000 at frame i, so a sample tells where the voice was.
AudioClipPtr Ramp(int frames) {
    std::vector<float> s;
    // Two copies, one for each side. A sample of 0.3 means frame 300 was read; frames near 1000
    // come so close to full scale that the limiter would change them.
    for (int i = 0; i < frames; ++i) s.insert(s.end(), 2, float(i) / 1000.0f);
    return AudioClip::FromSamples("ramp", s, 2, MixRate);
}

std::vector<float> Render(Mixer& m, int frames) {
    // Filled with 99, a value no test expects, so a frame that Render() doesn't write shows up.
    // Silence has to be written as zeros.
    std::vector<float> out(size_t(frames) * 2, 99.0f);
    m.Render(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, SumsVoicesWithVolumeMuteMasterAndLimiting) {
    struct Voice { float level, volume; bool mute; };
    struct Case { const char* rule; std::vector<Voice> voices; float master; float expect; };
    // Two voices of 0.75 sum to 1.5 and must come out as Limiter::Knee(1.5f), with the sign kept
    // for the negative pair. A volume of 4 counts as 1, so the last case stays at 0.5.
    const Case cases[] = {
        {"one voice as is", {{0.25f, 1, false}}, 1, 0.25f},
        {"two voices sum", {{0.25f, 1, false}, {0.125f, 1, false}}, 1, 0.375f},
        {"volume scales", {{0.5f, 0.5f, false}, {0.25f, 1, false}}, 1, 0.5f},
        {"mute silences only its voice", {{0.5f, 1, true}, {0.25f, 1, false}}, 1, 0.25f},
        {"master scales the sum", {{0.25f, 1, false}, {0.25f, 1, false}}, 0.5f, 0.25f},
        {"a loud sum is limited under full scale", {{0.75f, 1, false}, {0.75f, 1, false}}, 1, Limiter::Knee(1.5f)},
        {"below too", {{-0.75f, 1, false}, {-0.75f, 1, false}}, 1, -Limiter::Knee(1.5f)},
        {"at the threshold it is not", {{0.45f, 1, false}, {0.45f, 1, false}}, 1, Limiter::Threshold},
        {"volume clamped to one", {{0.5f, 4, false}}, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new mixer for each case, so gain left over from a loud sum can't affect the next one.
        Mixer m;
        m.SetMasterVolume(c.master);
        for (const Voice& v : c.voices) {
            ChannelId ch = m.CreateChannel();
            m.SetVolume(ch, v.volume);
            m.SetMute(ch, v.mute);
            // The clip's 4800 frames outlast the 2000 rendered, so no voice ends during the check.
            ASSERT_TRUE(m.Play(ch, Level(v.level, 4800)));
        }
        auto out = Render(m, 2000);  // more than one mixing block
        // Checks from the first sample on, so a limited sum has to have its final gain right at
        // the start.
        for (float s : out) ASSERT_NEAR(s, c.expect, Pcm);
    }
}

TEST(Mixer, MutedVoiceKeepsTime) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    m.SetMute(ch, true);
    m.Play(ch, Level(0.5f, 4800));
    Render(m, 2400);
    EXPECT_TRUE(m.IsPlaying(ch));
    // 2400 of 48000 frames a second are 0.05 s. The next 2400 reach the clip's end, so a muted
    // voice also finishes on time.
    EXPECT_DOUBLE_EQ(m.Time(ch), 0.05);
    Render(m, 2400);
    EXPECT_FALSE(m.IsPlaying(ch));
}

TEST(Mixer, OneShotsOverlapAndGoWithTheirOwner) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    m.PlayOneShot(ch, Level(0.1f, 1000));
    m.PlayOneShot(ch, Level(0.4f, 500), 0.5f);
    EXPECT_EQ(m.OneShotCount(ch), 2);
    EXPECT_FALSE(m.IsPlaying(ch));  // one-shots are not the source's own clip

    auto out = Render(m, 1200);
    // At frame 10 both shots sound, 0.1 + 0.4 * 0.5 = 0.3. At frame 700 the 500-frame shot is over
    // and leaves 0.1, and at frame 1100 both are.
    EXPECT_NEAR(out[2 * 10], 0.3f, Pcm);
    EXPECT_NEAR(out[2 * 700], 0.1f, Pcm);
    EXPECT_NEAR(out[2 * 1100], 0.0f, Pcm);
    EXPECT_EQ(m.OneShotCount(ch), 0);

    // Whatever silences the owner silences its one-shots.
    struct Case { const char* rule; void (*act)(Mixer&, ChannelId); int shotsLeft; };
    // Volume, mute and pause silence the shot but keep it, so one is left; stopping or destroying
    // the owner removes it. The lambdas capture nothing, which is what lets them be stored as
    // plain function pointers.
    const Case cases[] = {
        {"volume", [](Mixer& x, ChannelId c) { x.SetVolume(c, 0); }, 1},
        {"mute", [](Mixer& x, ChannelId c) { x.SetMute(c, true); }, 1},
        {"pause", [](Mixer& x, ChannelId c) { x.Pause(c); }, 1},
        {"stop", [](Mixer& x, ChannelId c) { x.Stop(c); }, 0},
        {"destroy", [](Mixer& x, ChannelId c) { x.DestroyChannel(c); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Mixer mx;
        ChannelId owner = mx.CreateChannel();
        // A second channel plays along to show that the action reaches no further than its target:
        // 0.25 is left of the summed 0.75.
        ChannelId other = mx.CreateChannel();
        mx.PlayOneShot(owner, Level(0.5f, 4800));
        mx.PlayOneShot(other, Level(0.25f, 4800));
        c.act(mx, owner);
        auto o = Render(mx, 100);
        EXPECT_NEAR(o[50], 0.25f, Pcm);
        EXPECT_EQ(mx.OneShotCount(owner), c.shotsLeft);
    }
}

TEST(Mixer, LoopWrapsAndOneTimeEnds) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        Mixer m;
        ChannelId ch = m.CreateChannel();
        m.SetLoop(ch, loop);
        m.Play(ch, Ramp(100));
        // 250 frames are two and a half rounds of the 100-frame clip, enough to cross the wrap
        // twice when looping.
        auto out = Render(m, 250);
        for (int i = 0; i < 250; ++i) {
            float expect = loop ? float(i % 100) / 1000.0f : (i < 100 ? float(i) / 1000.0f : 0.0f);
            ASSERT_NEAR(out[2 * i], expect, Pcm) << i;
        }
        EXPECT_EQ(m.IsPlaying(ch), loop);
        // The looping voice stands at frame 250 % 100 = 50; the one that ended reports 0.
        EXPECT_DOUBLE_EQ(m.Time(ch), loop ? 50.0 / MixRate : 0.0);
    }
}

TEST(Mixer, PitchIsThePlaybackRate) {
    struct Case { float pitch; int framesToEnd; double hz; };
    // The 4800-frame clip lasts 4800 / pitch frames: 2400 at double rate, 9600 at half. The 440 Hz
    // tone moves by the same factor.
    for (const Case c : {Case{2.0f, 2400, 880}, Case{0.5f, 9600, 220}, Case{1.0f, 4800, 440}}) {
        SCOPED_TRACE(c.pitch);
        Mixer m;
        ChannelId ch = m.CreateChannel();
        m.SetPitch(ch, c.pitch);
        m.Play(ch, AudioClip::FromSamples("sine", soundtest::Sine(MixRate, 1, 0.1, 440, 0.5f), 1,
                                          MixRate));
        // Stops one frame short of the end, so the voice must still be playing, and the single
        // frame below must finish it.
        auto out = Render(m, c.framesToEnd - 1);
        EXPECT_TRUE(m.IsPlaying(ch));
        EXPECT_NEAR(soundtest::Frequency(out, MixRate, 0, out.size() / 2), c.hz, 1.0);
        Render(m, 1);
        EXPECT_FALSE(m.IsPlaying(ch));
    }
}

// A mono clip holds one sample a frame: it plays the same on both sides, and a stereo clip keeps
// its sides apart, at the file's rate, between frames and backwards.
TEST(Mixer, MonoPlaysOnBothSidesAndStereoKeepsItsSides) {
    constexpr int Frames = 200;
    std::vector<float> mono, stereo;
    for (int i = 0; i < Frames; ++i) {
        mono.push_back(float(i) / 1000.0f);
        // The right side has the other sign and half the size, so swapped or blended sides can't
        // pass for correct ones.
        stereo.insert(stereo.end(), {float(i) / 1000.0f, -float(i) / 2000.0f});
    }
    struct Case { int channels; float pitch; };
    // A pitch of 0.25 reads between frames, and -1 starts at the last frame and goes back.
    for (const Case c : {Case{1, 1}, Case{1, 0.25f}, Case{1, -1}, Case{2, 1}, Case{2, 0.25f}, Case{2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at pitch " << c.pitch);
        Mixer m;
        ChannelId ch = m.CreateChannel();
        m.SetPitch(ch, c.pitch);
        ASSERT_TRUE(m.Play(ch, AudioClip::FromSamples("sides", c.channels == 1 ? mono : stereo, c.channels, MixRate)));
        const auto out = Render(m, 100);
        for (int i = 0; i < 100; ++i) {
            // At pitch 0.25, output frame 10 reads position 2.5, and on a straight ramp the value
            // halfway between frames 2 and 3 is 0.0025. At pitch -1 it reads frame 199 - 10 = 189.
            const double at = c.pitch < 0 ? Frames - 1 + c.pitch * i : c.pitch * i;  // the frame played
            ASSERT_NEAR(out[2 * i], at / 1000, Pcm) << i;
            ASSERT_NEAR(out[2 * i + 1], c.channels == 1 ? at / 1000 : -at / 2000, Pcm) << i;
        }
    }
}

TEST(Mixer, NegativePitchPlaysBackwards) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    m.SetPitch(ch, -1);
    m.Play(ch, Ramp(100));
    // One frame more than the clip holds, so the voice steps past its start and ends. The first
    // frame heard is the last of the clip, 99, and after 50 more it is at 49.
    auto out = Render(m, 101);
    EXPECT_NEAR(out[0], 0.099f, Pcm);
    EXPECT_NEAR(out[2 * 50], 0.049f, Pcm);
    EXPECT_FALSE(m.IsPlaying(ch));
}

TEST(Mixer, PauseKeepsThePositionAndPlayRestarts) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    m.Play(ch, Ramp(1000));
    Render(m, 300);
    m.Pause(ch);
    EXPECT_FALSE(m.IsPlaying(ch));
    EXPECT_TRUE(m.IsPaused(ch));
    auto paused = Render(m, 200);
    EXPECT_NEAR(paused[100], 0.0f, Pcm);
    // The 200 frames rendered during the pause don't count, so the time still stands at frame 300.
    EXPECT_DOUBLE_EQ(m.Time(ch), 300.0 / MixRate);

    m.Resume(ch);
    EXPECT_TRUE(m.IsPlaying(ch));
    // Frame 300 is heard next, so none was skipped or repeated over the pause.
    EXPECT_NEAR(Render(m, 1)[0], 0.3f, Pcm);

    m.Pause(ch);
    // Without a clip argument Play() uses the channel's present one, and on a paused channel it
    // starts over instead of resuming.
    m.Play(ch);
    EXPECT_TRUE(m.IsPlaying(ch));
    EXPECT_NEAR(Render(m, 1)[0], 0.0f, Pcm);
}

TEST(Mixer, StopAndTime) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    // With no clip to play, Play() reports failure.
    EXPECT_FALSE(m.Play(ch));  // no clip yet
    m.Play(ch, Ramp(1000));
    Render(m, 300);
    m.Stop(ch);
    EXPECT_FALSE(m.IsPlaying(ch));
    EXPECT_DOUBLE_EQ(m.Time(ch), 0.0);
    EXPECT_NEAR(Render(m, 1)[0], 0.0f, Pcm);

    // A time set while stopped is where the next Play starts; while playing it jumps.
    m.SetTime(ch, 500.0 / MixRate);
    EXPECT_DOUBLE_EQ(m.Time(ch), 500.0 / MixRate);
    m.Play(ch);
    EXPECT_NEAR(Render(m, 1)[0], 0.5f, Pcm);
    m.SetTime(ch, 200.0 / MixRate);
    // Setting the time on a playing voice acts on the very next frame, with no new Play() needed.
    EXPECT_NEAR(Render(m, 1)[0], 0.2f, Pcm);
    m.SetTime(ch, 99);  // past the end: clamped to the last frame
    EXPECT_DOUBLE_EQ(m.Time(ch), 999.0 / MixRate);  // its sample, 0.999, would be limited

    // A new clip stops the old one.
    m.Play(ch);
    m.SetClip(ch, Level(0.5f, 100));
    EXPECT_FALSE(m.IsPlaying(ch));
}

TEST(Mixer, UnknownChannelsAreIgnored) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    m.DestroyChannel(ch);
    // An id stays harmless after its channel is destroyed: Play() returns false, and calls on it
    // or on ids that were never created have no effect.
    EXPECT_FALSE(m.Play(ch, Level(0.5f, 10)));
    m.PlayOneShot(NoChannel, Level(0.5f, 10));
    m.SetVolume(12345, 1);
    EXPECT_FALSE(m.IsPlaying(ch));
    EXPECT_EQ(m.ChannelCount(), 0);
    EXPECT_NEAR(Render(m, 1)[0], 0.0f, Pcm);
}

TEST(Mixer, StreamPlaysWhatWasPushedThenSilence) {
    Mixer m;
    ChannelId ch = m.CreateChannel();
    auto stream = std::make_shared<AudioStream>(1000);
    std::vector<float> half(1200 * 2, 0.5f);
    // Push() returns the frames it took, 1000 of 1200, so a caller can tell how many were dropped.
    EXPECT_EQ(stream->Push(half.data(), 1200), 1000);  // a full ring drops the rest
    m.SetVolume(ch, 0.5f);
    m.PlayStream(ch, stream);
    auto out = Render(m, 1500);
    // Channel volume applies to streams too, 0.5 * 0.5. Frame 999 is the last one pushed, and
    // frame 1000 is already silent.
    EXPECT_NEAR(out[2 * 999], 0.25f, Pcm);
    EXPECT_NEAR(out[2 * 1000], 0.0f, Pcm);
    // A stream that has run dry is still playing, since more may be pushed; unlike a clip, it
    // takes a Stop() to end it.
    EXPECT_TRUE(m.IsPlaying(ch));
    // Time counts the frames taken from the stream, 1000, and not the 1500 that were rendered.
    EXPECT_DOUBLE_EQ(m.Time(ch), 1000.0 / MixRate);
    m.Stop(ch);
    EXPECT_FALSE(m.IsPlaying(ch));
}

TEST(Mixer, ControlWhileTheDeviceThreadRenders) {
    Mixer m;
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!done) m.Render(buf.data(), 512);
    });
    while (m.FramesRendered() == 0) std::this_thread::yield();
    // By now the device thread has rendered at least once, so the calls below really do run
    // alongside it.
    auto clip = Level(0.1f, 480);
    for (int i = 0; i < 2000; ++i) {
        ChannelId ch = m.CreateChannel();
        m.Play(ch, clip);
        m.PlayOneShot(ch, clip);
        m.SetPitch(ch, 1.5f);
        (void)m.IsPlaying(ch);
        // Odd rounds destroy their channel while its voices may be sounding. Of 2000 channels, the
        // 1000 from even rounds remain.
        if (i % 2) m.DestroyChannel(ch);
    }
    done = true;
    // The thread uses the mixer, so it has to be joined before the mixer goes out of scope.
    device.join();
    EXPECT_EQ(m.ChannelCount(), 1000);
}

namespace {

// Music long enough to be streamed: a stereo Ogg Vorbis file of two tones, one a side, so a
// frame read from the wrong place or side shows.
struct StreamedMusic {
    AudioClipPtr clip;
    std::vector<float> decoded;  // every frame, decoded whole
};

// The static is built at the first call and then shared, so the long file is encoded and decoded
// once per test process. If any step fails the clip stays null, which the callers check first.
const StreamedMusic& Music() {
    static const StreamedMusic music = [] {
        StreamedMusic m;
        // One second longer than the length at which clips start to be streamed, so Load() picks
        // streaming for this file.
        const double seconds = double(AudioClip::StreamFromFrames) / MixRate + 1;
        // The process id in the name keeps test processes that run side by side from writing to
        // the same file.
        const auto path = (std::filesystem::temp_directory_path() /
                           ("mixer-streamed-" + std::to_string(getpid()) + ".ogg")).string();
        SF_INFO info{};
        info.samplerate = MixRate;
        info.channels = 2;
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        if (SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info)) {
            auto left = soundtest::Sine(MixRate, 1, seconds, 440, 0.4f);
            auto right = soundtest::Sine(MixRate, 1, seconds, 1250, 0.3f);
            std::vector<float> st(left.size() * 2);
            for (size_t i = 0; i < left.size(); ++i) st[2 * i] = left[i], st[2 * i + 1] = right[i];
            sf_writef_float(f, st.data(), sf_count_t(left.size()));
            sf_close(f);
            m.clip = AudioClip::Load(path);
            // The whole-file decode is the reference that streamed playback is compared with.
            if (m.clip) m.decoded = m.clip->Decode();
        }
        // The file is gone before anything plays, so the clip has to stream without opening its
        // path again.
        std::filesystem::remove(path);
        return m;
    }();
    return music;
}

std::vector<float> RenderInBlocks(Mixer& m, int frames, int block = 1024) {
    std::vector<float> out(size_t(frames) * 2);
    // The last block is cut to the frames left, so the buffer is filled exactly.
    for (int done = 0; done < frames; done += block) m.Render(out.data() + size_t(done) * 2, std::min(block, frames - done));
    return out;
}

}  // namespace

TEST(Mixer, StreamedMusicPlaysItsDecodedFramesAcrossTheLoop) {
    const StreamedMusic& music = Music();
    ASSERT_TRUE(music.clip);
    ASSERT_TRUE(music.clip->streamed());
    // A streamed clip keeps no decoded samples in memory, so the voices must decode as they go.
    EXPECT_TRUE(music.clip->pcm().empty());
    const int64_t n = music.clip->frameCount();
    ASSERT_EQ(music.decoded.size(), size_t(n) * 2);

    // Forwards across the wrap, from a time set before play and from one set while playing;
    // backwards across block edges and the start.
    struct Case { const char* name; float pitch; int64_t from; bool setWhilePlaying; };
    // From n - 3000, the 6000 frames rendered cross the wrap half way. Backwards from 9000 they
    // end at frame 3001 without wrapping, while from 2500 they pass frame 0 and go on from the
    // clip's end.
    for (const Case& k : {Case{"forwards over the wrap", 1, n - 3000, false},
                          Case{"a jump while playing", 1, n - 700, true},
                          Case{"backwards", -1, 9000, false},
                          Case{"backwards over the start", -1, 2500, false}}) {
        SCOPED_TRACE(k.name);
        Mixer m;
        ChannelId ch = m.CreateChannel();
        m.SetLoop(ch, true);
        m.SetPitch(ch, k.pitch);
        m.SetClip(ch, music.clip);
        if (k.setWhilePlaying) {
            ASSERT_TRUE(m.Play(ch));
            // Lets the voice decode from the beginning for a while, so the jump has to drop what
            // it holds and find the new place.
            RenderInBlocks(m, 5000);
        }
        m.SetTime(ch, double(k.from) / MixRate);
        if (!k.setWhilePlaying) {
            ASSERT_TRUE(m.Play(ch));
        }
        const int frames = 6000;
        const auto out = RenderInBlocks(m, frames, 1000);
        int wrong = 0;
        for (int64_t i = 0; i < frames; ++i) {
            // The remainder of a negative number is negative in C++, so n is added and the
            // remainder taken again. From 2500 backwards, i = 2501 gives -1, which becomes n - 1,
            // the last frame.
            const int64_t at = ((k.from + int64_t(k.pitch) * i) % n + n) % n;
            for (int c = 0; c < 2; ++c)
                wrong += out[size_t(i * 2 + c)] != music.decoded[size_t(at * 2 + c)];
        }
        // Samples are compared exactly, since whole-number pitch reads whole frames and the level
        // stays low enough to pass the limiter. Counting the misses gives one failure message
        // instead of thousands.
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(m.IsPlaying(ch));
    }
}

TEST(Mixer, CrossFadeMixesTwoStreamedTracks) {
    // The music's cross-fade: the old track fading out while the new one, the same music here
    // half a second on, fades in on a channel of its own. Each voice decodes on its own.
    const StreamedMusic& music = Music();
    ASSERT_TRUE(music.clip);
    Mixer m;
    ChannelId out = m.CreateChannel(), in = m.CreateChannel();
    m.SetVolume(out, 0.7f);
    m.SetVolume(in, 0.2f);
    ASSERT_TRUE(m.Play(out, music.clip));
    // Clip, time and play in that order: a time set while stopped is where Play() starts.
    m.SetClip(in, music.clip);
    m.SetTime(in, 0.5);
    ASSERT_TRUE(m.Play(in));
    const int frames = 9000;
    const auto mixed = RenderInBlocks(m, frames);
    double worst = 0;
    for (size_t i = 0; i < size_t(frames) * 2; ++i) {
        // Half a second is MixRate / 2 frames, and with two floats a frame that is MixRate floats,
        // hence the offset.
        const double want = 0.7 * music.decoded[i] + 0.2 * music.decoded[i + MixRate];
        worst = std::max(worst, std::fabs(mixed[i] - want));
    }
    // The tolerance is far below one 16-bit step, so a voice reading even slightly wrong samples
    // from the other's decoding would show.
    EXPECT_LT(worst, 1e-6);
    EXPECT_NEAR(m.Time(in), 0.5 + double(frames) / MixRate, 1e-9);
}

TEST(Mixer, StreamedVoicesStartAndStopWhileTheDeviceThreadRenders) {
    const StreamedMusic& music = Music();
    ASSERT_TRUE(music.clip);
    Mixer m;
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> buf(512 * 2);
        while (!done) m.Render(buf.data(), 512);
    });
    // a loops and so can't end by itself; b never gets a clip of its own and carries one-shots.
    ChannelId a = m.CreateChannel(), b = m.CreateChannel();
    m.SetLoop(a, true);
    for (int i = 0; i < 200; ++i) {
        m.Play(a, music.clip);
        m.SetTime(a, double(i % 7));
        m.PlayOneShot(b, music.clip);
        // Stopping b in every third round clears the one-shots that have piled up, so streamed
        // voices are also torn down while rendering goes on.
        if (i % 3 == 0) m.Stop(b);
        std::this_thread::yield();
    }
    // Waits for 4096 more frames, at least eight of the thread's blocks, so the final state has
    // been rendered before the thread is told to stop.
    const int64_t before = m.FramesRendered();
    while (m.FramesRendered() < before + 4096) std::this_thread::yield();
    done = true;
    device.join();
    EXPECT_TRUE(m.IsPlaying(a));
}
