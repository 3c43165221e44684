/*
 * Drives the tool effect controller and the trail colour handler in a live world and reads the
 * results back from particle systems and an audio source. The fixture wires one controller to a
 * particle system and a source that both have play on awake off, so what plays was started by a
 * test. The tool is chosen through the static RightPanelItems::soundName, so a test that depends
 * on a sound writes it before the start. Colour takes two routes: into the controller's own
 * particle system, or, with m_UseEvents, through an event to a CustomColorHandler, which also
 * takes hex codes directly.
 */
#include "coloring/palettes/ParticleSystemController.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "coloring/palettes/CustomColorHandler.h"
#include "coloring/palettes/RightPanelItems.h"
#include "engine/input/Input.h"
#include "tests/coloring/palettes/PalettesFixture.h"

using ColoringPlugin::ParticleSystemController;
using LearnToDraw::SpriteColoring::Scripts::BrushType;
using PaintingGame::RightPanelItems;

namespace {

// A mono clip at 8000 samples a second; the default 5 seconds make 40000 samples. That outlasts
// the time the tests let it play, so a source found silent was stopped and did not simply run out.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, double seconds = 5) {
    std::vector<float> s(static_cast<size_t>(seconds * 8000), 0.1f);
    return engine::AudioClip::FromSamples(name, s, 1, 8000);
}

// The order matters: SetUp casts the index in this list to BrushType, so index 3 ties "eraser" to
// the BrushType of value 3. Each string also becomes the clip's name, which shows which entry was
// picked.
const std::vector<std::string> ToolSounds{"paintbrush", "patterncolor", "glitterpen", "eraser", "paintspray", "bucketfill"};

class ParticleSystemControllerTest : public palettes_testing::PalettesFixture {
protected:
    void SetUp() override {
        PalettesFixture::SetUp();
        engine::Entity* fx = engine::Entity::Create("ToolEffect");
        particles = fx->AddComponent<engine::ParticleSystem>();
        particles->main.playOnAwake = false;
        engine::Entity* e = engine::Entity::Create("ParticleSystemController");
        source = e->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        controller = e->AddComponent<ParticleSystemController>();
        controller->m_ParticleSystem = particles;
        controller->_audioSource = source;
        for (int i = 0; i < 6; ++i)
            controller->sfxs.push_back({static_cast<BrushType>(i), Tone(ToolSounds[static_cast<size_t>(i)])});
        // Runs only after the fields and the sound list are filled, so the first frame already
        // sees them.
        StepFrames(1);
    }

    engine::ParticleSystem* particles = nullptr;
    engine::AudioSource* source = nullptr;
    ParticleSystemController* controller = nullptr;
};

// The last two rows match no entry in sfxs: the effect still starts and isColoring is set, but the
// source keeps its null clip, read here as an empty name, and stays silent.
TEST_F(ParticleSystemControllerTest, ToolSoundIsPickedByNameAndOnlyTheBucketPlaysToItsEnd) {
    struct Case { std::string sound; std::string clip; bool loop; bool playingAfterStop; };
    for (const Case& c : std::vector<Case>{
             {"paintbrush", "paintbrush", true, false},
             {"patterncolor", "patterncolor", true, false},
             {"glitterpen", "glitterpen", true, false},
             {"eraser", "eraser", true, false},
             {"paintspray", "paintspray", true, false},
             {"bucketfill", "bucketfill", false, true},
             {"", "", false, false},
             {"watercolor", "", false, false}}) {
        SCOPED_TRACE(c.sound);
        // The bucket sound is still playing when its row ends. Without this reset the next row
        // would find that clip, and a playing source keeps its sound.
        source->Stop();
        source->SetClip(nullptr);
        RightPanelItems::soundName = c.sound;
        controller->StartParticleSystem();
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_TRUE(controller->isColoring);
        EXPECT_EQ(source->clip() ? source->clip()->name() : std::string(), c.clip);
        if (!c.clip.empty()) {
            EXPECT_TRUE(source->isPlaying());
            EXPECT_EQ(source->loop(), c.loop);
        }
        StepFrames(2);
        controller->StopParticleSystem();
        EXPECT_FALSE(controller->isColoring);
        // Two frames are far less than the bucket clip's 5 seconds, so it is still sounding after
        // the stop; the looping clips would never end by themselves and have to be silenced.
        EXPECT_EQ(source->isPlaying(), c.playingAfterStop);
    }
}

TEST_F(ParticleSystemControllerTest, APlayingToolSoundIsNotRestarted) {
    RightPanelItems::soundName = "paintbrush";
    controller->StartParticleSystem();
    RunSeconds(0.5f);
    const double played = source->time();
    // Proves that the clip has advanced well past its beginning, so a restart from 0 would show as
    // a smaller time in the last check.
    EXPECT_GT(played, 0.3);
    RightPanelItems::soundName = "eraser";
    controller->StartParticleSystem();
    EXPECT_EQ(source->clip()->name(), "paintbrush");
    EXPECT_GE(source->time(), played);
}

TEST_F(ParticleSystemControllerTest, WithoutAParticleSystemNothingStartsOrStops) {
    // The sound name below does match an entry, so the silence comes from the missing particle
    // system alone.
    controller->m_ParticleSystem = nullptr;
    RightPanelItems::soundName = "paintbrush";
    controller->StartParticleSystem();
    EXPECT_FALSE(controller->isColoring);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(ParticleSystemControllerTest, FollowsThePointerUntilStoppedAndNoLonger) {
    // The pointer is in place a frame before the start, because the effect is expected under it
    // right after StartParticleSystem, with no frame in between.
    engine::InputInjector::MouseMove(300, 200);
    StepFrames(1);
    controller->StartParticleSystem();
    auto at = [&] { return particles->transform()->position(); };
    EXPECT_NEAR(at().x, WorldAt(300, 200).x, 1e-3);
    engine::InputInjector::MouseMove(600, 500);
    RunSeconds(0.06f);
    EXPECT_NEAR(at().x, WorldAt(600, 500).x, 1e-3);
    EXPECT_NEAR(at().y, WorldAt(600, 500).y, 1e-3);
    EXPECT_EQ(at().z, 0);
    controller->StopParticleSystem();
    // Time passes before the pointer moves away, so a follow step still due at the stop lands on
    // the old point and not on the new one.
    RunSeconds(0.05f);
    engine::InputInjector::MouseMove(100, 100);
    RunSeconds(0.2f);
    EXPECT_NEAR(at().x, WorldAt(600, 500).x, 1e-3);
}

TEST_F(ParticleSystemControllerTest, ColourGoesToTheEffectOrToTheTrailThroughTheEvent) {
    engine::Entity* trail = engine::Entity::Create("Trail");
    auto* handler = trail->AddComponent<ColoringGames::CustomColorHandler>();
    auto* a = engine::Entity::Create("A", trail->transform())->AddComponent<engine::ParticleSystem>();
    auto* b = engine::Entity::Create("B", trail->transform())->AddComponent<engine::ParticleSystem>();
    handler->particleSystems = {a, b};

    // With m_UseEvents still off, only the controller's own system changes, through its colour
    // over lifetime; the trail keeps its white start colour.
    controller->ChangeParticleColor(engine::Color::green());
    EXPECT_TRUE(particles->colorOverLifetime.enabled);
    EXPECT_EQ(particles->colorOverLifetime.color.Evaluate(0.5f), engine::Color::green());
    EXPECT_EQ(a->main.startColor.Evaluate(0), engine::Color::white());

    controller->m_UseEvents = true;
    controller->ChangeParticleColor(engine::Color::red());
    EXPECT_EQ(a->main.startColor.Evaluate(0), engine::Color::red());
    EXPECT_EQ(b->main.startColor.Evaluate(0), engine::Color::red());
    EXPECT_EQ(particles->colorOverLifetime.color.Evaluate(0.5f), engine::Color::green());

    // A disabled handler must no longer answer the event, so the trail stays red when blue is
    // sent.
    handler->SetEnabled(false);
    controller->ChangeParticleColor(engine::Color::blue());
    EXPECT_EQ(a->main.startColor.Evaluate(0), engine::Color::red());
}

TEST_F(ParticleSystemControllerTest, TrailHexCodeWithoutHashTintsBothEmittersAndBadCodesChangeNothing) {
    struct Case { std::string code; engine::Color expect; };
    for (const Case& c : std::vector<Case>{{"00FF00", engine::Color::green()},
                                           {"zz0000", engine::Color::white()},
                                           {"#00FF00", engine::Color::white()},
                                           {"", engine::Color::white()}}) {
        SCOPED_TRACE(c.code);
        // Each row gets a new trail whose emitters start white, so a refused code shows as white
        // and no colour carries over from the row before.
        engine::Entity* trail = engine::Entity::Create("Trail");
        auto* handler = trail->AddComponent<ColoringGames::CustomColorHandler>();
        auto* a = engine::Entity::Create("A", trail->transform())->AddComponent<engine::ParticleSystem>();
        auto* b = engine::Entity::Create("B", trail->transform())->AddComponent<engine::ParticleSystem>();
        handler->particleSystems = {a, b};
        handler->SetColor(c.code);
        EXPECT_EQ(a->main.startColor.Evaluate(0), c.expect);
        EXPECT_EQ(b->main.startColor.Evaluate(0), c.expect);
        engine::Destroy(trail);
    }
}

}  // namespace
