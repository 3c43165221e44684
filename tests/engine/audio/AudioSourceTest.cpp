/*
 * Plays AudioSource components in a World that is stepped by hand and measures what reaches the
 * output. Clips hold one constant level, so the mean of the captured sound tells which sounds were
 * playing and how loud. The fixture turns the capture on, and Frames() discards old sound, steps
 * the world and returns one mean per picture frame. The mixer, the listener's settings and the
 * asset catalog are global, so tests compare with a count taken at the start or clear what they
 * fill.
 */
#include "engine/audio/AudioSource.h"
#include <gtest/gtest.h>
#include <fstream>
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/SoundFixtures.h"
#include "tests/support/AppFixture.h"

using namespace engine;
using namespace soundtest;

namespace {

constexpr float Dt = 1 / 60.f;
constexpr size_t FrameSamples = MixRate / 60;  // 800 sound frames per picture frame

// A clip holding one level: what it adds to the mix is exact, so sums can be checked.
std::shared_ptr<AudioClip> Level(float level, double seconds) {
    // The product is cut to whole frames: 2.5 * Dt gives 2000 frames, two and a half picture
    // frames.
    std::vector<float> s(size_t(seconds * MixRate), level);
    return AudioClip::FromSamples("level", s, 1, MixRate);
}

// Mean of the left side over frames [from, to) of the capture.
double Mean(const std::vector<float>& st, size_t from, size_t to) {
    // The range is cut to what was captured, and an empty range gives 0, so a capture that is too
    // short reads as silence.
    to = std::min(to, st.size() / 2);
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += st[2 * i];
    return to > from ? sum / double(to - from) : 0.0;
}

class AudioSourceTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        audio::Output().SetCapture(true);
        // Throws away sound captured before the test body starts.
        audio::Output().TakeCapture();
    }
    // The clip is set after AddComponent(), when playOnAwake has already had its turn on an active
    // entity, so the source stays silent until Play() is called.
    AudioSource* Source(Entity* e, std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* s = e->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
    // Steps frames and gives the mean level of each one's sound.
    std::vector<double> Frames(int n) {
        // Old sound has to go first, since the offsets below take the capture to start at the
        // first step.
        audio::Output().TakeCapture();
        for (int i = 0; i < n; ++i) World::Step(Dt);
        auto cap = audio::Output().TakeCapture();
        std::vector<double> levels;
        // Four sound frames are left out at both ends, so a step that rounds to one frame more or
        // less doesn't mix in its neighbour's level. Picture frame 1 is measured over sound frames
        // 804 to 1596.
        for (int i = 0; i < n; ++i)
            levels.push_back(Mean(cap, i * FrameSamples + 4, (i + 1) * FrameSamples - 4));
        return levels;
    }
};

}  // namespace

TEST_F(AudioSourceTest, InstallIsIdempotentAndKeepsTheFirstMode) {
    // The fixture has already installed audio in clock mode, so asking for a device now changes
    // nothing and reports the mode in use.
    EXPECT_EQ(audio::Install(true, AudioOutput::Mode::Device), AudioOutput::Mode::Clock);
    EXPECT_TRUE(audio::Installed());
    World::Step(Dt);
    // One step is 800 stereo frames, or 1600 floats; the tolerance of 2 allows one frame of
    // rounding.
    EXPECT_NEAR(double(audio::Output().TakeCapture().size()), 2.0 * FrameSamples, 2.0);
}

TEST_F(AudioSourceTest, PlayRunsToTheClipsEndAndRestartsFromTheStart) {
    auto* src = Source(Entity::Create("Speaker"), Level(0.25f, 2.5 * Dt));
    EXPECT_FALSE(src->isPlaying());  // playOnAwake found no clip at creation
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // The 2000-frame clip fills the first two picture frames and half of the third. That third
    // mean is a blend and isn't checked; the fourth must be silent.
    auto lv = Frames(4);
    EXPECT_NEAR(lv[0], 0.25, 1e-4);
    EXPECT_NEAR(lv[1], 0.25, 1e-4);
    EXPECT_NEAR(lv[3], 0.0, 1e-6);
    EXPECT_FALSE(src->isPlaying());
    // Reaching the end puts the time back to 0, so the next Play() starts from the beginning.
    EXPECT_DOUBLE_EQ(src->time(), 0.0);

    src->Play();
    World::Step(Dt);
    EXPECT_NEAR(src->time(), Dt, 1e-3);
    src->Play();  // again while playing: back to the start
    EXPECT_NEAR(src->time(), 0.0, 1e-9);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_NEAR(Frames(1)[0], 0.0, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreSilencedWithTheirSource) {
    auto* src = Source(Entity::Create("Speaker"), Level(0.1f, 1), true);
    src->Play();
    src->PlayOneShot(Level(0.2f, 1));
    src->PlayOneShot(Level(0.2f, 1), 0.5f);
    // The looping clip gives 0.1, the first one-shot 0.2 and the second 0.2 * 0.5, together 0.4.
    EXPECT_NEAR(Frames(1)[0], 0.4, 1e-4);

    struct Case { const char* what; float volume; bool mute; double level; };
    const Case cases[] = {
        {"half volume", 0.5f, false, 0.2},
        {"muted", 1.0f, true, 0.0},
        {"back", 1.0f, false, 0.4},
    };
    // Volume and mute act on the source's one-shots as well: half volume takes the whole 0.4 down
    // to 0.2. Coming back to 0.4 after the mute shows that the sounds went on silently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        src->SetVolume(c.volume);
        src->SetMute(c.mute);
        EXPECT_NEAR(Frames(1)[0], c.level, 1e-4);
    }
    EXPECT_EQ(audio::GetMixer().OneShotCount(src->channel()), 2);
    // Unlike mute, Stop() removes the one-shots, so they can't come back later.
    src->Stop();
    EXPECT_EQ(audio::GetMixer().OneShotCount(src->channel()), 0);
    EXPECT_NEAR(Frames(1)[0], 0.0, 1e-6);

    LogCapture log;
    src->PlayOneShot(nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndTimeSetWhileStoppedIsWhereItStarts) {
    auto* src = Source(Entity::Create("Speaker"), Level(0.25f, 1));
    src->Play();
    src->PlayOneShot(Level(0.5f, 1));
    // Six steps of 1/60 s take the source to 0.1 s, the place the pause has to hold.
    Frames(6);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    auto held = Frames(6);
    EXPECT_NEAR(held[5], 0.0, 1e-6);  // the one-shot holds too
    EXPECT_NEAR(src->time(), 0.1, 1e-3);
    src->UnPause();
    // Both sounds go on together, 0.25 + 0.5. Six more frames then bring the time to 0.2 s, with
    // nothing added for the paused stretch.
    EXPECT_NEAR(Frames(6)[0], 0.75, 1e-4);
    EXPECT_NEAR(src->time(), 0.2, 1e-3);

    src->Stop();
    src->SetTime(0.5);
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
    src->Play();
    // Three frames are 0.05 s, so starting from 0.5 s the source must be at 0.55 s.
    Frames(3);
    EXPECT_NEAR(src->time(), 0.55, 1e-3);
}

TEST_F(AudioSourceTest, FollowsItsLifecycleAndCopiesGetTheirOwnChannel) {
    Mixer& m = audio::GetMixer();
    // Later counts are compared with this one, so channels that already exist don't matter.
    const int before = m.ChannelCount();
    Entity* e = Entity::Create("Speaker");
    // Deactivated before the component is added, so the clip and volume are in place by the time
    // the source wakes and playOnAwake has something to play.
    e->SetActive(false);
    auto* src = e->AddComponent<AudioSource>();
    src->SetClip(Level(0.25f, 1));
    src->SetVolume(0.5f);
    EXPECT_EQ(src->channel(), NoChannel);  // not created while inactive
    e->SetActive(true);
    EXPECT_NE(src->channel(), NoChannel);
    EXPECT_TRUE(src->isPlaying());       // playOnAwake
    // The clip's level 0.25 times the volume of 0.5.
    EXPECT_NEAR(Frames(1)[0], 0.125, 1e-4);

    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    {
        LogCapture log;
        // Play() on a disabled source does nothing but log one warning.
        src->Play();
        EXPECT_FALSE(src->isPlaying());
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
    }
    // Enabling the source again starts it without a call to Play().
    src->SetEnabled(true);
    EXPECT_TRUE(src->isPlaying());

    // The copy shares the clip and takes over the volume but must own its channel; otherwise the
    // Stop() below would silence both.
    Entity* copy = Instantiate(e);
    auto* twin = copy->GetComponent<AudioSource>();
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin->channel(), src->channel());
    EXPECT_EQ(twin->clip(), src->clip());
    EXPECT_FLOAT_EQ(twin->volume(), 0.5f);
    EXPECT_EQ(m.ChannelCount(), before + 2);
    src->Stop();
    EXPECT_TRUE(twin->isPlaying());

    e->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    Destroy(e);
    Destroy(copy);
    // Destroy() is followed by a step before counting, by which time both sources must have given
    // their channels back.
    World::Step(Dt);
    EXPECT_EQ(m.ChannelCount(), before);
}

TEST_F(AudioSourceTest, SourcesOnOneEntityPlayIndependently) {
    Entity* e = Entity::Create("Band");
    auto* a = Source(e, Level(0.1f, 1), true);
    auto* b = Source(e, Level(0.2f, 1), true);
    auto all = e->GetComponents<AudioSource>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
    a->Play();
    b->Play();
    EXPECT_NEAR(Frames(1)[0], 0.3, 1e-4);
    a->Stop();
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NEAR(Frames(1)[0], 0.2, 1e-4);
    // A paused source adds nothing, so the last check hears a alone at 0.1.
    b->Pause();
    a->Play();
    EXPECT_NEAR(Frames(1)[0], 0.1, 1e-4);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseReachEverySound) {
    Entity::Create("Camera")->AddComponent<AudioListener>();
    auto* src = Source(Entity::Create("Speaker"), Level(0.4f, 1), true);
    src->Play();
    // The volume is static, so it scales the whole mix without going through the source: 0.4 * 0.5
    // = 0.2.
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(Frames(1)[0], 0.2, 1e-4);
    const double at = src->time();
    AudioListener::pause = true;
    EXPECT_NEAR(Frames(3)[2], 0.0, 1e-6);
    // Pausing the listener stops the source's time too, not just its sound, so it goes on from the
    // same place.
    EXPECT_NEAR(src->time(), at, 1e-9);
    AudioListener::pause = false;
    EXPECT_NEAR(Frames(1)[0], 0.2, 1e-4);
}

TEST_F(AudioSourceTest, ClipsLoadThroughTheCatalogNamedByTheirAddress) {
    TempDir dir;
    // The file name differs from the address on purpose: the name "Click" checked below can't have
    // come from the file.
    ASSERT_TRUE(WriteSine(dir.File("c0ffee.bin"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.25));
    std::ofstream(dir.File("junk.bin")) << "this is no sound at all";
    // The catalog is global, so it is emptied before the test adds its entries and again at the
    // end.
    Catalog::Clear();
    auto add = [&](const std::string& address, const std::string& file) {
        AssetLocation loc;
        loc.address = address;
        loc.kind = "AudioClip";
        loc.file = dir.File(file);
        Catalog::Add(loc);
    };
    add("Assets/Audio/Click.wav", "c0ffee.bin");
    add("Assets/Audio/Junk.wav", "junk.bin");
    // No file of this name was written, so the load fails for a missing file, while Junk.wav fails
    // on its content.
    add("Assets/Audio/Gone.wav", "gone.bin");

    auto good = Assets::LoadAssetAsync<AudioClip>("Assets/Audio/Click.wav");
    // Starts after the good load, so the errors counted belong to the two bad ones.
    LogCapture log;
    auto junk = Assets::LoadAssetAsync<AudioClip>("Assets/Audio/Junk.wav");
    auto gone = Assets::LoadAssetAsync<AudioClip>("Assets/Audio/Gone.wav");
    // Loads are asynchronous, and their status is read after the world has stepped once.
    World::Step(Dt);
    ASSERT_EQ(good.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(good.Result()->name(), "Click");
    EXPECT_EQ(good.Result()->frequency(), 22050);
    EXPECT_NEAR(good.Result()->length(), 0.25, 1e-3);
    EXPECT_EQ(junk.Status(), AsyncStatus::Failed);
    EXPECT_EQ(gone.Status(), AsyncStatus::Failed);
    EXPECT_GE(log.Lines(LogLevel::Error).size(), 2u);
    Catalog::Clear();
}
