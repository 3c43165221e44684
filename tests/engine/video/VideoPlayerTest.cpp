/*
 * Tests the VideoPlayer component inside a running world, where World::Step moves it along instead
 * of direct updates. Player builds an entity with counting handlers, UntilPrepared steps the world
 * until the file is open or has failed, and Frames then steps it picture by picture. The tests
 * cover the events, the target texture, the sound volume and what enabling, copying and destroying
 * do to a player. The decoder runs in real time, so the waits are part of what makes the results
 * repeatable.
 */
#include "engine/video/VideoPlayer.h"
#include <gtest/gtest.h>
#include <cmath>
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/Texture2D.h"
#include "tests/engine/video/VideoFixtures.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using namespace videotest;

namespace {

constexpr float Dt = 0.0625f;   // exact in binary: sixteen frames are one second exactly

// frames counts calls of onFrame, that is new pictures and not world steps.
struct Counts {
    int prepared = 0, ends = 0, errors = 0, frames = 0;
    std::string error;
};

class VideoPlayerTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The decoder works in real time here; the clock-locked playback has tests of its own.
        Time::simulatedClock = false;
    }

    // The handlers are added before the address is set, so no event can pass uncounted. They hold
    // a reference to c, which must be alive as long as the world steps this player.
    VideoPlayer* Player(const std::string& file, bool looping, Counts& c) {
        auto* p = Entity::Create("Screen")->AddComponent<VideoPlayer>();
        p->SetLooping(looping);
        p->prepareCompleted.Add([&c](VideoPlayer*) { ++c.prepared; });
        p->loopPointReached.Add([&c](VideoPlayer*) { ++c.ends; });
        p->errorReceived.Add([&c](VideoPlayer*, std::string e) {
            ++c.errors;
            c.error = std::move(e);
        });
        p->onFrame = [&c](const VideoFrame&) { ++c.frames; };
        p->SetUrl(file);
        return p;
    }
    // Frames until prepared or failed; the decoder works in real time on its own thread.
    static bool UntilPrepared(VideoPlayer* p, const Counts& c) {
        return WaitFor([&] {
            World::Step(Dt);
            return p->isPrepared() || c.errors > 0;
        });
    }
    // Steps frames, each held until the picture due at its time is on screen, so what a frame
    // shows does not depend on how fast the worker runs.
    static void Frames(VideoPlayer* p, int n) {
        for (int i = 0; i < n; ++i) {
            World::Step(Dt);
            WaitFor([&] {
                if (!p->isPlaying()) return true;
                const VideoFrame* f = p->frame();
                const double due = std::floor(p->time() * 10 + 1e-6) / 10;  // ten frames a second
                if (f && std::abs(f->time - due) < 1e-6) return true;
                // A step of zero lets the player take up a finished picture while its clock stands
                // still.
                World::Step(0);
                return false;
            }, 2);
        }
    }
};

}  // namespace

TEST_F(VideoPlayerTest, EndEventOncePerPass) {
    REQUIRE_TEST_VIDEOS();
    struct Case { bool looping; int ends; bool playing; };
    // 56 frames of 1/16 s are 3.5 s, so a looping 1 s clip passes its end three times and is still
    // playing, while the other stops after one.
    for (const Case& k : {Case{false, 1, false}, Case{true, 3, true}}) {
        SCOPED_TRACE(k.looping);
        Counts c;
        VideoPlayer* p = Player(TestVideos().silent, k.looping, c);
        p->Play();
        EXPECT_TRUE(p->isPlaying());
        ASSERT_TRUE(UntilPrepared(p, c));
        EXPECT_EQ(c.prepared, 1);
        Frames(p, 56);                // 3.5 s of a 1 s clip
        EXPECT_EQ(c.ends, k.ends);
        EXPECT_EQ(p->isPlaying(), k.playing);
        EXPECT_NEAR(p->length(), 1.0, 1e-6);
        EXPECT_EQ(c.errors, 0);
        // Removes the player while the counters its handlers refer to still exist.
        World::Reset();
    }
}

TEST_F(VideoPlayerTest, ErrorEventForMissingAndGarbageFiles) {
    REQUIRE_TEST_VIDEOS();
    for (const std::string& file : {TestVideos().missing, TestVideos().garbage}) {
        SCOPED_TRACE(file);
        LogCapture log;
        Counts c;
        VideoPlayer* p = Player(file, false, c);
        p->Play();
        // The result needs no check here: if no error comes in time, the count below is 0 and
        // fails.
        WaitFor([&] {
            World::Step(Dt);
            return c.errors > 0;
        });
        // Further steps would show an error that is raised again on every frame.
        for (int i = 0; i < 5; ++i) World::Step(Dt);
        EXPECT_EQ(c.errors, 1);
        EXPECT_FALSE(c.error.empty());
        EXPECT_FALSE(p->isPlaying());
        EXPECT_FALSE(p->isPrepared());
        EXPECT_EQ(c.prepared, 0);
        EXPECT_EQ(c.frames, 0);
        World::Reset();
    }
}

TEST_F(VideoPlayerTest, FramesLandInTheTargetTexture) {
    REQUIRE_TEST_VIDEOS();
    Counts c;
    // Made in the wrong size on purpose: the player has to resize it to the 64 x 48 of the
    // picture.
    auto tex = Texture2D::Create(4, 4);
    VideoPlayer* p = Player(TestVideos().silent, false, c);
    p->SetTargetTexture(tex);
    p->Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 48);
    ASSERT_NE(p->frame(), nullptr);
    EXPECT_EQ(tex->GetPixels32(), p->frame()->pixels);
    Frames(p, 8);
    ASSERT_NE(p->frame(), nullptr);
    EXPECT_NEAR(p->frame()->time, 0.5, 1e-6);
    EXPECT_EQ(tex->GetPixels32(), p->frame()->pixels);
    // Up to 0.5 s the pictures from 0.0 to 0.5 are due, six in all. The lower limit leaves room
    // for one that was skipped; a call on each of the eight steps would break the upper one.
    EXPECT_GE(c.frames, 5);
    EXPECT_LE(c.frames, 6);  // one call per new picture, not per frame
}

TEST_F(VideoPlayerTest, FollowsItsLifecycle) {
    REQUIRE_TEST_VIDEOS();
    Counts c;
    Entity* e = Entity::Create("Screen");
    // Inactive while it is set up, so that the source and the looping flag are in place when
    // activation starts play.
    e->SetActive(false);
    auto* p = e->AddComponent<VideoPlayer>();
    p->SetClip(std::make_shared<VideoAsset>(VideoAsset{"Intro", TestVideos().silent}));
    p->SetLooping(true);
    p->prepareCompleted.Add([&c](VideoPlayer*) { ++c.prepared; });
    e->SetActive(true);               // playOnAwake with a source
    EXPECT_TRUE(p->isPlaying());
    ASSERT_TRUE(UntilPrepared(p, c));
    EXPECT_EQ(c.prepared, 1);

    // The copy takes over the source and the looping flag and starts by itself, but the handlers
    // stay with the original, so its events do not reach listeners twice.
    Entity* copy = Instantiate(e);
    auto* twin = copy->GetComponent<VideoPlayer>();
    EXPECT_EQ(twin->sourcePath(), TestVideos().silent);
    EXPECT_TRUE(twin->isLooping());
    EXPECT_TRUE(twin->isPlaying());
    EXPECT_EQ(twin->prepareCompleted.Count(), 0);

    // Disabling works like a stop, since the prepared state goes too. The copy has its own
    // playback and carries on.
    p->SetEnabled(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_TRUE(twin->isPlaying());
    {
        LogCapture log;
        p->Play();
        EXPECT_FALSE(p->isPlaying());
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
    }

    // Destroyed from its own handler: the rest of the frame goes on safely.
    twin->prepareCompleted.Add([](VideoPlayer* v) { DestroyImmediate(v->entity()); });
    // Stop and Play make the player prepare afresh, so the handler just added is sure to see the
    // event.
    twin->Stop();
    twin->Play();
    // Turns false once the entity is destroyed. The plain pointers copy and twin must not be used
    // after that.
    Ref<Entity> copyRef(copy);
    EXPECT_TRUE(WaitFor([&] {
        World::Step(Dt);
        return !copyRef;
    }));
    World::Step(Dt);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(VideoPlayerTest, SoundtrackFollowsTheOutputVolume) {
    REQUIRE_TEST_VIDEOS();
    Counts c;
    VideoPlayer* p = Player(TestVideos().clip, false, c);
    p->SetAudioOutputVolume(0.5f);
    p->Play();
    ASSERT_TRUE(UntilPrepared(p, c));
    audio::Output().SetCapture(true);
    // Throws away sound from before this point, so that the measurement covers the frames that
    // follow.
    audio::Output().TakeCapture();
    Frames(p, 8);
    auto played = audio::Output().TakeCapture();
    audio::Output().SetCapture(false);
    // At least half a second in stereo is needed for the level to mean something; the exact amount
    // does not matter here.
    ASSERT_GE(played.size(), size_t(MixRate) / 2 * 2);
    double sum = 0;
    for (size_t i = played.size() / 4; i < played.size(); ++i) sum += played[i] * played[i];
    // The tone is at 1/8 full scale; half volume halves it.
    EXPECT_NEAR(std::sqrt(sum / double(played.size() - played.size() / 4)),
                0.0625 / std::sqrt(2.0), 0.006);
}
