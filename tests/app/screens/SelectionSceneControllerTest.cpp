/*
 * Checks what a selection card does to the active scene, the music and the error log, for scenes
 * the app has and scenes it lacks. Each case rebuilds the app, registers the tracks, goes to the
 * hub and starts the hub's own track. It then loads the card's scene with or without a reveal and
 * compares the outcome.
 */
#include "app/screens/SelectionSceneController.h"
#include <vector>
#include "engine/core/Log.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/app/framework/WavFile.h"

using namespace AppShell;

using namespace framework_test;

namespace {
constexpr const char* Hub = "Scene11_SelectionScene";

class SelectionSceneControllerTest : public FrameworkTest {
protected:
    // Gives an empty string while the music source has no clip, so a comparison fails instead of
    // dereferencing null.
    std::string Music() const {
        auto clip = fw.audio->musicSource()->clip();
        return clip ? clip->name() : "";
    }
};
}  // namespace

// A card changes the music to its scene's track only when the app has that scene: a card for a
// scene not built yet leaves the hub as it was, its music included, even when a track exists.
TEST_F(SelectionSceneControllerTest, CardsChangeTheMusicOnlyForScenesTheAppHas) {
    struct Case { const char* scene; bool registered; bool reveal; std::string music; };
    for (const Case& c : std::vector<Case>{
             {"Scene13_CBNSelectionScene", true, true, "Scene13_CBNSelectionScene"},
             {"Scene10_NeonColoringSelection", true, false, "Scene10_NeonColoringSelection"},
             {"Scene17_LabSelectionScreen", true, true, "Hub"},
             {"Scene14_DecorationSelectionScene", false, true, "Hub"},
             {"Scene9_LearnToDrawSelection", false, false, "Hub"},
         }) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        // All the cards' scenes get a track here, so "Hub" as the expected music is not due to a
        // missing clip: the lab card does switch scenes and still keeps the hub's track.
        for (const char* track : {"Hub", "Scene13_CBNSelectionScene", "Scene10_NeonColoringSelection",
                                  "Scene17_LabSelectionScreen", "Scene14_DecorationSelectionScene",
                                  "Scene9_LearnToDrawSelection"}) {
            const auto file = dir / (std::string(track) + ".wav");
            WriteWav(file, 1.0);
            // The clip is registered under an .mp3 path but backed by a generated wav; its name is
            // the bare track name that Music() returns.
            AddClip(std::string("Assets/Audio/") + track + ".mp3", file);
        }
        AddScene(Hub);
        if (c.registered) AddScene(c.scene);
        StartAtHome();
        fw.pm->SwitchScene(Hub, true, 0.5f);
        RunFor(1.5f);
        fw.pm->ChangeBgSound("Hub.mp3");
        RunFor(1.5f);
        ASSERT_EQ(Music(), "Hub");
        engine::Entity* e = engine::Entity::Create("Hub");
        e->AddComponent<engine::AudioSource>();
        auto* hub = e->AddComponent<SelectionSceneController>();
        RunFor(1.5f);

        // Capturing starts after the setup, so only lines logged from the card's load onwards
        // count; an absent scene must log exactly one error.
        engine::LogCapture log;
        if (c.reveal) hub->LoadScene(c.scene);
        else hub->LoadSceneWithoutReveal(c.scene);
        RunFor(2);
        EXPECT_EQ(Active(), c.registered ? c.scene : Hub);
        EXPECT_EQ(Music(), c.music);
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), c.registered ? 0u : 1u);
    }
}
