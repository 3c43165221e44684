/*
 * Drives one VideoPlayback at a time through real files made by ffmpeg and checks its clock,
 * pictures, events and what it holds on to. A typical test hooks up counters with Watch, sets a
 * source, calls Play or Prepare and then UntilPrepared, since the file is not open yet when those
 * calls return. From there Frames moves the clock in steps of 1/16 s and waits for the picture
 * due, which makes exact times comparable. Tests that change process-wide state, such as the
 * simulated clock, the screen size or the screensaver backend, set it again at their end.
 */
#include "engine/video/VideoPlayback.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenSaver.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "tests/engine/video/VideoFixtures.h"

using namespace engine;
using namespace videotest;

namespace {

constexpr double Step = 0.0625;   // exact in binary, so sixteen steps are one second exactly

// Filled by the callbacks that Watch installs. The counters only go up, so a later check also
// shows that an event did not come a second time.
struct Counts {
    int prepared = 0, ends = 0, errors = 0;
    std::string error;
};

// The callbacks keep a reference to c, so c must be alive whenever p is updated. A test may
// replace a callback afterwards, but then has to count for itself.
Counts& Watch(VideoPlayback& p, Counts& c) {
    p.onPrepared = [&c] { ++c.prepared; };
    p.onLoopPointReached = [&c] { ++c.ends; };
    p.onError = [&c](const std::string& e) {
        ++c.errors;
        c.error = e;
    };
    return c;
}

// Frame loop: one Update per step. With wait, it holds each step until the picture due is on
// screen (the worker may lag behind a test that runs faster than real time), so what a step shows
// does not depend on thread timing.
void Frames(VideoPlayback& p, int steps, AudioOutput* out = nullptr, bool wait = true) {
    for (int i = 0; i < steps; ++i) {
        p.Update(Step);
        if (out) out->Advance(Step);
        if (!wait) continue;
        // The result is ignored on purpose: after two seconds the step counts as done, and the
        // caller's own checks show what is wrong.
        WaitFor([&] {
            // A paused or ended clip has no new picture due, so waiting for one would only run
            // into the time limit.
            if (!p.isPlaying()) return true;
            const VideoFrame* f = p.frame();
            // Rounds the clock down to the start of the current picture: 0.4375 s gives 4.375,
            // then 4, then 0.4. The small addend keeps a product such as 2.9999999 from falling
            // back to the picture before.
            const double due = std::floor(p.time() * 10 + 1e-6) / 10;   // ten frames a second
            if (f && std::abs(f->time - due) < 1e-6) return true;
            // A step of zero lets the player take up a picture from the worker without moving the
            // clock.
            p.Update(0);
            return false;
        }, 2);
    }
}

// Also returns true when opening failed, so callers must check the state or c.errors afterwards.
// The steps spent here do not count as play time: the tests expect the clock to stand at 0 when it
// returns.
bool UntilPrepared(VideoPlayback& p, Counts& c) {
    return WaitFor([&] {
        p.Update(Step);
        return p.isPrepared() || c.errors > 0;
    });
}

}  // namespace

TEST(VideoPlayback, PreparesAndShowsTheFirstFrame) {
    REQUIRE_TEST_VIDEOS();
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().silent);
    p.Prepare();
    EXPECT_FALSE(p.isPrepared());
    ASSERT_TRUE(UntilPrepared(p, c));
    EXPECT_EQ(c.prepared, 1);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.width(), 64);
    EXPECT_EQ(p.height(), 48);
    EXPECT_NEAR(p.length(), 1.0, 1e-3);
    ASSERT_NE(p.frame(), nullptr);
    EXPECT_EQ(p.frame()->time, 0.0);
    EXPECT_EQ(p.time(), 0.0);
    Frames(p, 4);  // prepared but not playing: time stands
    EXPECT_EQ(p.time(), 0.0);
    EXPECT_EQ(c.prepared, 1);
}

TEST(VideoPlayback, EndOfClipEventOncePerPass) {
    REQUIRE_TEST_VIDEOS();
    struct Case { bool looping; int steps; int ends; bool playing; double time; };
    // 56 steps are 3.5 s of a 1 s clip. Without looping the clock stops at 1.0 after one event.
    // With looping it passes the end at 1, 2 and 3 s and stands 0.5 s into the fourth pass, which
    // is pass 3 counted from 0.
    for (const Case& k : {Case{false, 56, 1, false, 1.0}, Case{true, 56, 3, true, 0.5}}) {
        SCOPED_TRACE(k.looping);
        VideoPlayback p;
        Counts c;
        Watch(p, c);
        p.SetSource(TestVideos().silent);
        p.SetLooping(k.looping);
        p.Play();
        EXPECT_TRUE(p.isPlaying());
        ASSERT_TRUE(UntilPrepared(p, c));
        Frames(p, k.steps);
        EXPECT_EQ(c.ends, k.ends);
        EXPECT_EQ(p.isPlaying(), k.playing);
        EXPECT_NEAR(p.time(), k.time, 1e-9);
        ASSERT_NE(p.frame(), nullptr);
        EXPECT_EQ(p.frame()->pass, k.looping ? 3 : 0);
        // The ten pictures start at 0.0 to 0.9, so a clip stopped at 1.0 still shows the one from
        // 0.9.
        EXPECT_NEAR(p.frame()->time, k.looping ? 0.5 : 0.9, 1e-6);
        EXPECT_EQ(c.errors, 0);
    }
}

TEST(VideoPlayback, PlayAfterTheEndStartsAgain) {
    REQUIRE_TEST_VIDEOS();
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().silent);
    // Replaces the callback from Watch. Only the first end restarts the clip; without that
    // condition it would go on for ever.
    p.onLoopPointReached = [&] {
        if (++c.ends == 1) p.Play();   // from inside the event, as a scene would
    };
    p.Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    // The sixteenth step reaches 1.0 and fires the event inside Update. The Play called there has
    // to win over the stop that the end brings.
    Frames(p, 16);
    EXPECT_EQ(c.ends, 1);
    EXPECT_TRUE(p.isPlaying());
    Frames(p, 8);
    EXPECT_NEAR(p.time(), 0.5, 1e-9);
    ASSERT_NE(p.frame(), nullptr);
    // Still pass 0: a restart by Play begins anew and is not counted as a loop.
    EXPECT_EQ(p.frame()->pass, 0);
    EXPECT_NEAR(p.frame()->time, 0.5, 1e-6);
}

TEST(VideoPlayback, AnEndedClipLetsItsDecoderGoAndPlaysAgain) {
    REQUIRE_TEST_VIDEOS();
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().silent);
    p.Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    EXPECT_TRUE(p.holdsDecoder());
    // Sixteen steps reach the end; the other four show that nothing more happens after it.
    Frames(p, 20);
    EXPECT_EQ(c.ends, 1);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.holdsDecoder());
    // Still prepared, still showing its last picture.
    EXPECT_TRUE(p.isPrepared());
    ASSERT_NE(p.frame(), nullptr);
    EXPECT_NEAR(p.frame()->time, 0.9, 1e-6);
    EXPECT_NEAR(p.time(), 1.0, 1e-9);

    p.Play();
    EXPECT_TRUE(p.holdsDecoder());
    // The old picture from 0.9 may stay up until the decoder delivers again. Waiting with zero
    // steps keeps the clock at 0, so the next eight steps end at exactly 0.5.
    EXPECT_TRUE(WaitFor([&] {
        p.Update(0);
        return p.frame() && p.frame()->time == 0;
    }));
    Frames(p, 8);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_NEAR(p.time(), 0.5, 1e-9);
    EXPECT_NEAR(p.frame()->time, 0.5, 1e-6);
    Frames(p, 12);
    EXPECT_EQ(c.ends, 2);
    EXPECT_EQ(c.prepared, 1);   // prepared once, not told again
    EXPECT_EQ(c.errors, 0);
}

TEST(VideoPlayback, PauseHoldsAndStopReleases) {
    REQUIRE_TEST_VIDEOS();
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().silent);
    p.Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    Frames(p, 4);
    p.Pause();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.isPrepared());
    const uint64_t serial = p.frameSerial();
    Frames(p, 8);
    EXPECT_EQ(p.time(), 0.25);
    // The serial changes with a new picture, so an equal value means that the eight paused steps
    // brought none.
    EXPECT_EQ(p.frameSerial(), serial);

    p.Play();
    Frames(p, 4);
    EXPECT_EQ(p.time(), 0.5);

    p.Stop();
    EXPECT_FALSE(p.isPrepared());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.time(), 0.0);
    EXPECT_EQ(p.frame(), nullptr);
    Frames(p, 4);
    EXPECT_EQ(c.ends + c.errors, 0);

    p.Play();  // prepares again, from the start
    ASSERT_TRUE(UntilPrepared(p, c));
    // Stop gives up the prepared state, so the event comes a second time, unlike after a clip that
    // ended by itself.
    EXPECT_EQ(c.prepared, 2);
    EXPECT_EQ(p.frame()->time, 0.0);
}

// The display stays awake while a video plays and only then: every way play ends lets the
// screensaver back, and the backend hears each change once.
TEST(VideoPlayback, KeepsTheDisplayAwakeOnlyWhilePlaying) {
    REQUIRE_TEST_VIDEOS();
    std::vector<bool> told;
    ScreenSaver::SetBackend([&told](bool allowed) { told.push_back(allowed); });
    struct Case {
        const char* name;
        std::function<void(VideoPlayback&)> end;  // null: the player goes while it plays
    };
    const Case cases[] = {
        {"pause", [](VideoPlayback& p) { p.Pause(); }},
        {"stop", [](VideoPlayback& p) { p.Stop(); }},
        {"end of the clip", [](VideoPlayback& p) { Frames(p, 20); }},
        {"player gone", nullptr},
    };
    // The list is emptied for each case, so it must end up holding one "not allowed" from the
    // start of play and one "allowed" from its end. A repeated message would make it longer and
    // fail the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        {
            VideoPlayback p;
            Counts n;
            Watch(p, n);
            p.SetSource(TestVideos().silent);
            p.Play();
            ASSERT_TRUE(UntilPrepared(p, n));
            Frames(p, 2);
            EXPECT_FALSE(ScreenSaver::allowed());
            if (c.end) {
                c.end(p);
                EXPECT_TRUE(ScreenSaver::allowed());
            }
        }
        EXPECT_TRUE(ScreenSaver::allowed());
        EXPECT_EQ(told, (std::vector<bool>{false, true}));
    }
    // The backend refers to the local list, so it has to go before the list does.
    ScreenSaver::SetBackend(nullptr);
}

TEST(VideoPlayback, ErrorEventForFilesThatCannotPlay) {
    REQUIRE_TEST_VIDEOS();
    const Videos& v = TestVideos();
    for (const std::string& path : {v.missing, v.garbage, v.noIndex, v.soundOnly, std::string()}) {
        SCOPED_TRACE(path);
        VideoPlayback p;
        Counts c;
        Watch(p, c);
        p.SetSource(path);
        LogCapture log;
        p.Play();
        ASSERT_TRUE(UntilPrepared(p, c));
        // A failed player is not playing, so these steps do not wait. They check that the error is
        // told once and not again on each update.
        Frames(p, 8);
        EXPECT_EQ(c.errors, 1);
        EXPECT_FALSE(c.error.empty());
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(c.prepared + c.ends, 0);
        EXPECT_FALSE(p.isPrepared());
        EXPECT_FALSE(p.isPlaying());
        EXPECT_EQ(p.frame(), nullptr);
    }
}

TEST(VideoPlayback, DamagedFilePlaysWhatItHasAndEnds) {
    REQUIRE_TEST_VIDEOS();
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().truncated);
    p.Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    ASSERT_EQ(c.errors, 0) << c.error;
    // Steps without waiting for pictures: those behind the cut never come, and each would hold the
    // test for the full two seconds.
    ASSERT_TRUE(WaitFor([&] {
        Frames(p, 1, nullptr, false);
        return c.ends > 0 || c.errors > 0;
    }));
    EXPECT_EQ(c.ends, 1);
    EXPECT_EQ(c.errors, 0);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_GT(p.time(), 0.5);
    EXPECT_LT(p.time(), 2.9);   // ends where the pictures do
    ASSERT_NE(p.frame(), nullptr);
}

TEST(VideoPlayback, SoundtrackPlaysOnItsOwnChannel) {
    REQUIRE_TEST_VIDEOS();
    Mixer mixer;
    AudioOutput out(mixer);
    out.OpenClock();
    out.SetCapture(true);
    {
        VideoPlayback p(&mixer);
        Counts c;
        Watch(p, c);
        p.SetSource(TestVideos().clip);
        p.Play();
        ASSERT_TRUE(UntilPrepared(p, c));
        // Drops what was captured so far, so that the next capture holds just the eight steps
        // below.
        out.TakeCapture();
        EXPECT_TRUE(mixer.IsPlaying(p.audioChannel()));
        Frames(p, 8, &out);
        auto played = out.TakeCapture();
        // Eight steps are half a second: MixRate / 2 moments with two samples each, left and
        // right.
        ASSERT_EQ(played.size(), size_t(MixRate) / 2 * 2);
        double sum = 0;
        // Leaves out the first quarter, so the start of the tone does not weigh on the level. The
        // root mean square of a sine is its peak divided by the square root of two: 0.125 gives
        // about 0.088.
        for (size_t i = played.size() / 4; i < played.size(); ++i) sum += played[i] * played[i];
        EXPECT_NEAR(std::sqrt(sum / double(played.size() * 3 / 4)), 0.125 / std::sqrt(2.0), 0.01);
        EXPECT_NEAR(mixer.Time(p.audioChannel()), 0.5, 1e-9);

        p.Pause();
        Frames(p, 4, &out);
        for (float s : out.TakeCapture()) ASSERT_EQ(s, 0.0f);

        mixer.SetMute(p.audioChannel(), true);
        p.Play();
        Frames(p, 4, &out);
        for (float s : out.TakeCapture()) ASSERT_EQ(s, 0.0f);
        // A muted channel is silent but its clock runs on: 0.5 s plus four steps is 0.75 s. The
        // paused steps added nothing.
        EXPECT_NEAR(mixer.Time(p.audioChannel()), 0.75, 1e-9);
    }
    // The player is gone by now and must have given its channel back to the mixer.
    EXPECT_EQ(mixer.ChannelCount(), 0);
}

TEST(VideoPlayback, OnASimulatedClockEachStepShowsItsFrameAtOnce) {
    REQUIRE_TEST_VIDEOS();
    Time::simulatedClock = true;
    VideoPlayback p;
    Counts c;
    Watch(p, c);
    p.SetSource(TestVideos().silent);
    p.Play();
    p.Update(Step);  // opening is waited for
    ASSERT_TRUE(p.isPrepared());
    // No waiting in the test: the frames run as fast as the loop, the end comes on time.
    for (int i = 1; i <= 16; ++i) {
        p.Update(Step);
        ASSERT_NE(p.frame(), nullptr);
        // Step 5 is at 0.3125 s and shows 0.3. Step 16 is at 1.0 s, where no picture starts, so
        // the last one at 0.9 stays.
        const double due = std::min(std::floor(i * Step * 10 + 1e-6) / 10, 0.9);
        EXPECT_NEAR(p.frame()->time, due, 1e-6) << "step " << i;
        EXPECT_EQ(c.ends, i == 16 ? 1 : 0) << "step " << i;
    }
    EXPECT_FALSE(p.isPlaying());
    Time::simulatedClock = false;
}

// A clip is decoded at the size the window shows the app's art at, as its sprites are; its own
// size stays what the file says.
TEST(VideoPlayback, PicturesComeAtTheArtScale) {
    REQUIRE_TEST_VIDEOS();
    struct Case { int screenW, screenH; bool reference; int w, h; };
    // At 1024 x 768 the window is half the 2048 x 1536 reference, so 64 x 48 pictures come as 32 x
    // 24. At the full reference size, or with no reference, they keep their size.
    for (const Case& c : std::vector<Case>{{1024, 768, true, 32, 24}, {2048, 1536, true, 64, 48},
                                           {1024, 768, false, 64, 48}}) {
        SCOPED_TRACE(std::to_string(c.screenW) + (c.reference ? "" : " without reference"));
        // The last case has no reference and relies on this to drop the one set by the cases
        // before it.
        World::Reset();
        Screen::width = c.screenW;
        Screen::height = c.screenH;
        if (c.reference) gfx::SetArtReference(2048, 1536, 0.5f);
        VideoPlayback p;
        Counts counts;
        Watch(p, counts);
        p.SetSource(TestVideos().silent);
        p.Prepare();
        ASSERT_TRUE(UntilPrepared(p, counts));
        ASSERT_NE(p.frame(), nullptr);
        EXPECT_EQ(p.frame()->width, c.w);
        EXPECT_EQ(p.frame()->height, c.h);
        EXPECT_EQ(p.width(), 64);
    }
    World::Reset();
    Screen::width = 1024;
    Screen::height = 768;
}
