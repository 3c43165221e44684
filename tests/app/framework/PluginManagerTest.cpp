/*
 * Exercises the PluginManager facade on a whole framework: surviving a scene reload, log
 * switching, sounds, the back key, links and back navigation. Many calls finish in later frames,
 * so a test calls the facade, steps the app for a set time, then reads the handlers, the mixer or
 * the captured log. Tables whose rows need a clean app call TearDown() and SetUp() at the top of
 * each row and start at Home again, which replaces the objects behind fw.
 */
#include "app/framework/PluginManager.h"
#include <gtest/gtest.h>
#include "app/framework/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/app/framework/WavFile.h"

using namespace framework_test;
using VazeDuzOzadiv::CommonSound;

namespace {

constexpr const char* Selection = "Scene11_SelectionScene";

// Makes a mono clip at 8000 samples a second, so 0.05 s is 400 samples and 5 s is 40000. The
// length decides whether a one-shot is still counted later.
std::shared_ptr<engine::AudioClip> Tone(const char* name, double seconds) {
    std::vector<float> s(size_t(seconds * 8000), 0.1f);
    return engine::AudioClip::FromSamples(name, s, 1, 8000);
}

// Counts effects sounding at this moment; a clip that has ended drops out.
int EffectsPlaying(const Framework& fw) {
    return engine::audio::GetMixer().OneShotCount(fw.audio->soundsSource()->channel());
}

// Counts physics steps, whose number differs from the number of frames. The count is static, so a
// test must zero it before measuring.
class StepCounter : public engine::Behaviour {
public:
    static inline int steps = 0;
    StepCounter() = default;

protected:
    void OnPhysicsStep() override { ++steps; }
};

class PluginManagerTest : public FrameworkTest {};

}  // namespace

TEST_F(PluginManagerTest, FirstFacadeSurvivesAReloadOfTheFirstScene) {
    int builds = 0;
    // The builder runs on every load of the first scene and creates a whole second framework on
    // the reload. The newcomer has to remove itself and leave the first facade, its handlers and
    // its music untouched.
    engine::SceneManager::Register(FirstScene, [&builds] {
        ++builds;
        BuildFramework();
    });
    AddScene(Home);
    AddScene(Selection);
    engine::LogCapture log;
    engine::SceneManager::LoadScene(FirstScene);
    RunFor(0.5f);
    // Remembered to compare identity after the reload, not just the number of facades.
    PluginManager* first = PluginManager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(log.Count("App configuration\nBackground thread priority: HIGH"), 1);
    EXPECT_EQ(engine::Time::targetFrameRate, 120);
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
    EXPECT_EQ(engine::Screen::sleepTimeout, -1);

    SceneHandler* handler = first->sceneHandler();
    auto* audio = first->audioHandler();
    auto clip = Tone("tune", 5);
    first->ChangeBgSound(clip);
    first->SwitchScene(Selection, true, 0.5f);
    RunFor(2);
    first->SwitchScene(FirstScene, true, 0.5f);
    RunFor(2);

    // Proves that the reload really built a second framework; otherwise the checks below would
    // pass without testing anything.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine::FindAll<PluginManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<SceneHandler>(true).size(), 1u);
    EXPECT_EQ(PluginManager::Instance.get(), first);
    EXPECT_EQ(first->sceneHandler(), handler);
    EXPECT_EQ(first->audioHandler(), audio);
    // Home comes first because the framework moves there by itself after starting. The first scene
    // is listed only for the later SwitchScene.
    EXPECT_EQ(handler->sceneStack(), (std::vector<std::string>{Home, Selection, FirstScene}));
    EXPECT_EQ(audio->musicSource()->clip(), clip);
    EXPECT_TRUE(audio->musicSource()->isPlaying());
    // Still one: the duplicate must go before it applies the app configuration again.
    EXPECT_EQ(log.Count("App configuration"), 1);
}

TEST_F(PluginManagerTest, ShowLogSwitchesOnlyTheFrameworksOwnLines) {
    StartAtHome({Selection});
    struct Case { bool show; const char* scene; };
    // The rows depend on their order: the first leaves the app on the selection scene, so the
    // second has a real switch back to Home.
    for (const Case& c : std::vector<Case>{{true, Selection}, {false, Home}}) {
        SCOPED_TRACE(c.show);
        fw.pm->showLog = c.show;
        engine::LogCapture log;
        fw.pm->SwitchScene(c.scene, true, 0.5f);
        RunFor(1.5f);
        EXPECT_EQ(log.Contains("Plugin Manager: Scene Loaded."), c.show);
        // The stack line is written whichever way the switch is set, so it also confirms that the
        // scene change took place in the quiet row.
        EXPECT_EQ(log.Count(std::string("stack scene is : ") + c.scene), 1);
    }
    // With the switch on, the silence after the reset can only come from the facade being gone, so
    // its log source must not outlive it.
    fw.pm->showLog = true;
    engine::World::Reset();
    engine::LogCapture log;
    VazeDuzOzadiv::Log::Print("after");
    EXPECT_FALSE(log.Contains("after"));
}

// The first pair naming a sound counts: a short first clip is over by the time a long second one
// would still sound.
TEST_F(PluginManagerTest, PlaySoundTakesTheFirstPairForTheSound) {
    struct Case { const char* rule; double firstSeconds, secondSeconds; CommonSound play; int right, later; };
    // In the first row the 0.05 s clip has ended by the 0.5 s check, so the count falls from 1 to
    // 0; had the 5 s clip been picked, it would stay at 1. The second row swaps the lengths and
    // expects 1 both times.
    for (const Case& c : std::vector<Case>{
             {"short first", 0.05, 5, CommonSound::ButtonClick, 1, 0},
             {"long first", 5, 0.05, CommonSound::ButtonClick, 1, 1},
             {"no pair plays nothing", 5, 5, CommonSound::FillBucket, 0, 0},
         }) {
        SCOPED_TRACE(c.rule);
        // Gives this row a fresh app. The pair is balanced: the SetUp() that the test framework
        // ran is undone here, and its closing TearDown() undoes the last one.
        TearDown();
        SetUp();
        StartAtHome();
        // An unrelated pair stands first, so the lookup has to match the sound and not just take
        // the front entry.
        fw.pm->commonSounds = {{CommonSound::Error, Tone("error", 5)},
                               {CommonSound::ButtonClick, Tone("first", c.firstSeconds)},
                               {CommonSound::ButtonClick, Tone("second", c.secondSeconds)}};
        fw.pm->PlaySound(c.play);
        EXPECT_EQ(EffectsPlaying(fw), c.right);
        RunFor(0.5f);
        EXPECT_EQ(EffectsPlaying(fw), c.later);
    }
}

TEST_F(PluginManagerTest, ChangeBgSoundByNameWaitsForTheClip) {
    struct Case { const char* name; bool changes; };
    for (const Case& c : std::vector<Case>{{"Tune.mp3", true}, {"Missing.mp3", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const auto file = dir / "tune.wav";
        WriteWav(file, 3);
        // The clip is registered under a full asset path but asked for by file name alone. The
        // data behind the .mp3 name is a WAV file.
        AddClip("Assets/Audio/Tune.mp3", file);
        StartAtHome();
        auto before = fw.audio->musicSource()->clip();
        engine::LogCapture log;
        fw.pm->ChangeBgSound(c.name);
        EXPECT_EQ(fw.audio->musicSource()->clip(), before);  // not before the load completes
        RunFor(2);
        const auto& now = fw.audio->musicSource()->clip();
        if (c.changes) {
            ASSERT_TRUE(now);
            EXPECT_EQ(now->name(), "Tune");
        } else {
            // A failed load keeps the music that was set before and logs the name that was asked
            // for.
            EXPECT_EQ(now, before);
            EXPECT_TRUE(log.Contains("No asset found: Missing.mp3"));
        }
    }
}

// The back key runs the action in every physics step while it is held.
TEST_F(PluginManagerTest, BackKeyRunsTheActionEachPhysicsStepWhileHeld) {
    struct Case { const char* rule; bool setAction; bool removeAction; };
    for (const Case& c : std::vector<Case>{{"action set", true, false}, {"no action", false, false},
                                           {"action removed", true, true}}) {
        SCOPED_TRACE(c.rule);
        TearDown();
        SetUp();
        StartAtHome();
        fw.entity->AddComponent<StepCounter>();
        int runs = 0;
        if (c.setAction) fw.pm->SetBackButtonAction([&runs] { ++runs; });
        if (c.removeAction) fw.pm->RemoveBackButtonAction();
        // With an action set but the key up, nothing may run.
        RunFor(0.2f);
        EXPECT_EQ(runs, 0);
        engine::InputInjector::Key(engine::KeyCode::Escape, true);
        // One frame lets the key press reach the input state. The step counter and the run count
        // are then both taken from this point, so they cover the same span.
        Step();
        StepCounter::steps = 0;
        const int before = runs;
        RunFor(1);
        const int heldSteps = StepCounter::steps;
        // Guards the comparison below: without a lower bound, zero steps and zero runs would count
        // as a match.
        EXPECT_GE(heldSteps, 45);
        // Compared with the measured steps instead of a fixed number, so the test demands exactly
        // one run per physics step.
        EXPECT_EQ(runs - before, c.setAction && !c.removeAction ? heldSteps : 0);
        engine::InputInjector::Key(engine::KeyCode::Escape, false);
        Step();
        const int afterRelease = runs;
        RunFor(0.5f);
        EXPECT_EQ(runs, afterRelease);
    }
}

TEST_F(PluginManagerTest, PolicyLinksWithAndWithoutTheGate) {
    // Answers are worked out from the clock's year, so 30 and 5 years fall inside and below the
    // default range of 18 to 99 in any year.
    const int year = engine::Clock::Now().year;
    struct Case {
        const char* rule;
        bool terms, gate, click;
        const char* site;
        int answerYear;  // 0: no answer
        int clicksAtOnce;
        const char* opened;  // nullptr: nothing opened
    };
    // The site is given both with and without a closing slash, and the opened address must have a
    // single slash before the page name either way.
    const std::vector<Case> cases = {
        {"privacy at once with a click", false, false, true, "https://zorbel.test", 0, 1,
         "https://zorbel.test/privacypolicy.php"},
        {"terms at once, silent", true, false, false, "https://zorbel.test/", 0, 0,
         "https://zorbel.test/terms_of_service.php"},
        {"gate passed", false, true, true, "https://zorbel.test", year - 30, 1, "https://zorbel.test/privacypolicy.php"},
        {"gate refused", true, true, false, "https://zorbel.test", year - 5, 0, nullptr},
        {"gate never answered", false, true, false, "https://zorbel.test", 0, 0, nullptr},
        {"no site set", false, false, true, "", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        TearDown();
        SetUp();
        StartAtHome();
        // Makes the link opener log the address instead of opening it; the checks below read that
        // line.
        engine::Settings::Set("links.dryRun", "true");
        // Set even when empty: the shipped settings name a site.
        engine::Settings::Set(PluginManager::SiteUrlSetting, c.site);
        fw.pm->commonSounds = {{CommonSound::ButtonClick, Tone("click", 5)}};
        engine::LogCapture log;
        if (c.terms) fw.pm->OpenTermsOfService(c.gate, c.click);
        else fw.pm->OpenPrivacyPolicy(c.gate, c.click);
        // Read before any frame is stepped, so the click belongs to the call itself. It sounds
        // even when the gate still stands between the call and the link.
        EXPECT_EQ(EffectsPlaying(fw), c.clicksAtOnce);
        if (c.gate) {
            EXPECT_FALSE(log.Contains("links: would open"));
            // Answers the gate directly instead of tapping the pad. A year of 0 leaves the gate
            // open and unanswered.
            if (c.answerYear) fw.pm->parentalGateHandler()->ValidateDob(std::to_string(c.answerYear));
            // At 0.4 s after the answer the panel is still on its way out, so even a granted link
            // must not have opened. The further 0.5 s below lets it finish.
            RunFor(0.4f);
            EXPECT_FALSE(log.Contains("links: would open"));
        }
        RunFor(0.5f);
        // An exact count, so a link that opened twice would fail as well.
        if (c.opened) EXPECT_EQ(log.Count(std::string("links: would open ") + c.opened), 1);
        else EXPECT_FALSE(log.Contains("links: would open"));
        if (!*c.site) {
            EXPECT_TRUE(log.Contains("web.siteUrl"));
        }
    }
}

TEST_F(PluginManagerTest, RateUsOpensTheStorePageOfThisApp) {
    StartAtHome();
    engine::Settings::Set("links.dryRun", "true");
    engine::Settings::Set("store.webUrl", "https://store.test/app/");
    engine::LogCapture log;
    fw.pm->OpenRateUsInStore();
    // The app identifier is appended directly to the setting, which therefore ends in a slash.
    EXPECT_TRUE(log.Contains("links: would open https://store.test/app/" + engine::Application::identifier));
}

TEST_F(PluginManagerTest, BackOnTheColoringSceneWithoutADelegateStillGoesBack) {
    AddScene("FinalColoringScene");
    StartAtHome({Selection});
    // Visits the scenes in order, so the selection scene lies under the coloring scene on the
    // stack and is where going back must lead.
    Walk({Selection, "FinalColoringScene"});
    // No delegate has been set for this scene, so the call has to fall through to the ordinary
    // step back.
    fw.pm->OnBack();
    RunFor(2);
    EXPECT_EQ(Active(), Selection);
}
