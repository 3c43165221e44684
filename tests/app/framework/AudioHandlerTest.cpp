/*
 * Runs the audio handler on an entity that carries two audio sources, and checks the source order,
 * the on/off switches, pausing and the timing of a track change. Build stores both switches in the
 * prefs, adds the sources before the handler and steps one frame, so it has to come before any
 * other use of the fixture. Change starts the fade as a routine on the handler, and Run then moves
 * it forward in fixed 1/60 s frames, so the volumes and clips are checked in stepped time rather
 * than real time.
 */
#include "app/framework/AudioHandler.h"
#include <gtest/gtest.h>
#include <filesystem>
#include "app/framework/PlayerPrefsHandler.h"
#include "engine/audio/Audio.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "tests/support/AppFixture.h"

using VazeDuzOzadiv::AudioHandler;
using VazeDuzOzadiv::PlayerPrefsHandler;
using VazeDuzOzadiv::PrefsAttribute;
namespace fs = std::filesystem;

namespace {

constexpr float Dt = 1 / 60.f;

// A mono clip of constant samples at 8000 a second. The default 10 s make 80000 samples, longer
// than any run in these tests, so a clip does not reach its end while a fade is being measured.
std::shared_ptr<engine::AudioClip> Tone(const char* name, double seconds = 10) {
    std::vector<float> s(size_t(seconds * 8000), 0.1f);
    return engine::AudioClip::FromSamples(name, s, 1, 8000);
}

class AudioHandlerTest : public engine::testing::AppFixture {
protected:
    // Null until Build sets them. A test that resets the world has to call Build again before it
    // uses them.
    AudioHandler* handler = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sounds = nullptr;
    std::shared_ptr<engine::AudioClip> first = Tone("first"), second = Tone("second"), third = Tone("third");

    // The music source is added first because the handler tells the two apart by their order on
    // the entity.
    void Build(bool musicOn, bool soundsOn) {
        PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, musicOn);
        PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, soundsOn);
        engine::Entity* e = engine::Entity::Create("PluginManager");
        music = e->AddComponent<engine::AudioSource>();
        sounds = e->AddComponent<engine::AudioSource>();
        music->SetLoop(true);
        music->SetClip(first);
        handler = e->AddComponent<AudioHandler>();
        engine::World::Step(Dt);  // first frame: takes the sources
    }
    // Rounds to the nearest frame, so 0.25 s is 15 steps; plain truncation could lose a frame to
    // float error.
    static void Run(float seconds) {
        for (int i = 0, n = int(seconds / Dt + 0.5f); i < n; ++i) engine::World::Step(Dt);
    }
    void Change(std::shared_ptr<engine::AudioClip> clip) { handler->StartRoutine(handler->ChangeBgMusic(std::move(clip))); }
};

}  // namespace

TEST_F(AudioHandlerTest, TakesMusicThenSoundsSourceAndStartsAtEightTenths) {
    Build(true, true);
    EXPECT_EQ(handler->musicSource(), music);
    EXPECT_EQ(handler->soundsSource(), sounds);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_FLOAT_EQ(sounds->volume(), 1.0f);
}

TEST_F(AudioHandlerTest, SwitchesGateMusicAndSoundsButNeverThePause) {
    struct Case { bool musicOn, soundsOn; };
    for (const Case& c : std::vector<Case>{{true, true}, {true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicOn << " sounds " << c.soundsOn);
        // Each pair of switches starts from an empty world, so one-shots and playback from the
        // previous pair cannot count in this one.
        engine::World::Reset();
        Build(c.musicOn, c.soundsOn);
        handler->PlayBgMusic();
        EXPECT_EQ(music->isPlaying(), c.musicOn);
        handler->PlaySound(second);
        handler->PlaySound(third);  // effects overlap
        handler->PlaySound(nullptr);
        // Two clips were asked for and the null one adds nothing, hence 2 with sounds on. The
        // music channel must stay at 0 in either case.
        EXPECT_EQ(engine::audio::GetMixer().OneShotCount(sounds->channel()), c.soundsOn ? 2 : 0);
        EXPECT_EQ(engine::audio::GetMixer().OneShotCount(music->channel()), 0);

        // Pausing works whatever the switch says.
        if (!c.musicOn) {
            // With the switch off PlayBgMusic starts nothing, so it is turned on just long enough
            // to have something playing to pause.
            PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, true);
            handler->PlayBgMusic();
            PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, false);
        }
        handler->PauseBgMusic();
        EXPECT_FALSE(music->isPlaying());
    }
}

TEST_F(AudioHandlerTest, CrossFadeTimings) {
    Build(true, true);
    handler->PlayBgMusic();
    Change(second);
    // Seconds since the change -> volume and clip. Fade-out: 0.8 -> 0.2 over 1 s; fade-in of the
    // new clip from 0.8 s: from where the volume stands then (0.32) up to 1 at 1.8 s, writing
    // after the fade-out each frame while both run.
    struct Sample { float at; float volume; const char* clip; };
    float now = 0;
    for (const Sample& s : std::vector<Sample>{{0.25f, 0.65f, "first"},
                                               {0.5f, 0.5f, "first"},
                                               {0.75f, 0.35f, "first"},
                                               {0.9f, 0.39f, "second"},
                                               {1.3f, 0.66f, "second"},
                                               {1.8f, 1.0f, "second"},
                                               {3.0f, 1.0f, "second"}}) {
        // Sample times count from the change, so only the difference to the previous sample is
        // run.
        Run(s.at - now);
        now = s.at;
        SCOPED_TRACE(testing::Message() << "at " << s.at << " s");
        // A fade moves about 0.01 a frame, so 0.05 allows for a few frames of offset. At 1.3 s the
        // fade-in is halfway: 0.32 + 0.68 * 0.5 = 0.66.
        EXPECT_NEAR(music->volume(), s.volume, 0.05);
        ASSERT_NE(music->clip(), nullptr);
        EXPECT_EQ(music->clip()->name(), s.clip);
        EXPECT_TRUE(music->isPlaying());
    }
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);  // the last ramp step lands exactly on the target
}

TEST_F(AudioHandlerTest, NewTrackStartsFromItsBeginningEvenWhenItIsTheSameClip) {
    Build(true, true);
    handler->PlayBgMusic();
    Run(1.0f);
    EXPECT_GT(music->time(), 0.9);
    Change(first);
    Run(0.75f);
    EXPECT_GT(music->time(), 1.6);  // still the old playback, fading
    Run(0.2f);
    // The clip restarts 0.8 s after the change, so at 0.95 s it has played for about 0.15 s.
    EXPECT_LT(music->time(), 0.25);
    EXPECT_EQ(music->clip(), first);
}

TEST_F(AudioHandlerTest, ChangeWithMusicOffSetsTheClipSilentlyAndLeavesTheVolumeAtItsTarget) {
    Build(false, true);
    Change(second);
    Run(2.0f);
    EXPECT_EQ(music->clip(), second);
    EXPECT_FALSE(music->isPlaying());
    // Not stuck at the fade-out's 0.2: switching music on later plays at full volume.
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, true);
    handler->PlayBgMusic();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST_F(AudioHandlerTest, MusicSwitchedOnDuringASilentChangeStillEndsAtFullVolume) {
    Build(false, true);
    Change(second);
    // Half a second is before the fade-in at 0.8 s, so the switch comes on while the fade-out is
    // still lowering the volume.
    Run(0.5f);
    PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, true);
    handler->PlayBgMusic();
    Run(1.5f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST_F(AudioHandlerTest, OverlappingChangesLetTheLatestFadeInDecide) {
    Build(true, true);
    handler->PlayBgMusic();
    Change(second);
    Run(0.5f);
    // The second change starts 0.5 s after the first, so its own fade-in begins at 1.3 s and ends
    // at 2.3 s, inside the 3 s run in total.
    Change(third);
    Run(0.5f);
    EXPECT_EQ(music->clip(), second);  // the first change's fade-in has begun
    Run(2.0f);
    EXPECT_EQ(music->clip(), third);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}
