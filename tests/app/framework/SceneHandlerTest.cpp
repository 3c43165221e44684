/*
 * Checks scene switches, the stack of visited scenes, back handling, the cover and reveal
 * transition, and recovery from failed loads, all in simulated frames. A switch covers the screen
 * and blocks touch, loads the scene about half a second later, and a reveal then uncovers it and
 * frees touch. Tests with a table rebuild the whole app for each row, walk to a scene, act, and
 * compare the stack, the active scene, the load counts and the touch state. Two small components
 * play scenes that save on back or ask for their reveal while being built.
 */
#include "app/framework/SceneHandler.h"
#include <gtest/gtest.h>
#include <cmath>
#include <stdexcept>
#include "engine/core/Log.h"
#include "learn_to_draw/core/SceneDelegate.h"
#include "tests/app/framework/FrameworkFixture.h"
#include "tests/app/framework/WavFile.h"

using namespace DrawingLessons;

using namespace framework_test;

namespace {

constexpr const char* Selection = "Scene11_SelectionScene";
constexpr const char* Coloring = "Scene3_ColoringSelectionScreen";
constexpr const char* ColoringGame = "Scene5_ColoringGameScreen";
constexpr const char* LearnToDraw = "Scene9_LearnToDrawSelection";
// Missing from allScenes: StartWithCatalogMusic registers it with a SlowSaver inside, so tests
// that walk to it must start through that helper.
constexpr const char* FinalColoring = "FinalColoringScene";

/// Saves for a set time when back is pressed, reaching itself only through a Ref, as the
/// facade's persistent entity runs the routine.
class SlowSaver : public SceneDelegate {
public:
    // These are static because the component lives only as long as its scene: the test sets the
    // wait before the scene is built and reads the results after it has been left.
    static inline float seconds = 0;
    static inline int saved = 0;
    static inline bool stillLoadedWhenSaved = false;

    SlowSaver() = default;

    engine::Routine OnSceneLoaded(SceneNode) override { co_return; }
    // Hands over the reference and the wait as arguments, so the routine doesn't depend on this
    // object staying alive.
    engine::Routine OnBackWait() override { return Save(engine::Ref<SlowSaver>(this), seconds); }

protected:
    void OnFirstFrame() override { PluginManager::Instance->sceneDelegate = this; }

private:
    // Static, so the coroutine frame holds its own copies of both parameters and no hidden pointer
    // to the component.
    static engine::Routine Save(engine::Ref<SlowSaver> self, float waitSeconds) {
        co_await engine::Wait(waitSeconds);
        // The scene may have been destroyed during the wait. The empty reference then ends the
        // routine before it counts a save.
        if (!self) co_return;
        ++saved;
        // True only if back has not yet replaced the scene when the save finishes, which is the
        // order the back rules need.
        stillLoadedWhenSaved = engine::SceneManager::GetActiveScene().name() == FinalColoring;
    }
};

/// Reveals its scene while the scene is being built, as the home screen and the hubs do.
class RevealOnCreate : public engine::Behaviour {
protected:
    void OnCreated() override {
        if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    }
};

class SceneHandlerTest : public FrameworkTest {
protected:
    std::vector<std::string> allScenes = {Selection, Coloring, ColoringGame, LearnToDraw, "Scene13_CBNSelectionScene",
                                          "Scene14_DecorationSelectionScene", "Scene10_NeonColoringSelection",
                                          "Scene8_NeonColoringScreen", "PixelArtGamePlay", "Scene15_NailColoringGame",
                                          "Scene2_MainSelectionScreen"};
    void SetUp() override {
        FrameworkTest::SetUp();
        // Static values outlive a test and also a row, since the table tests call SetUp again for
        // each row. A row must therefore set its wait after SetUp.
        SlowSaver::seconds = 0;
        SlowSaver::saved = 0;
        SlowSaver::stillLoadedWhenSaved = false;
    }
    // Starts at home with a real file behind the main music clip and with the saving scene
    // registered, so rows can check both the music change and the wait on back.
    void StartWithCatalogMusic() {
        const auto file = dir / "main.wav";
        WriteWav(file, 3.0);
        AddClip("Assets/Audio/ZorbelColoringBgMusic.mp3", file);
        AddScene(FinalColoring, true, [] { engine::Entity::Create("Drawing")->AddComponent<SlowSaver>(); });
        StartAtHome(allScenes);
    }
};

}  // namespace

// The stack and the back routine, one rule per row. "path" is walked forward from home (each
// switch revealed); "enter" is then loaded without a switch; back is pressed "backs" times, one
// frame apart, as a double tap or a held key would.
TEST_F(SceneHandlerTest, StackAndBackRules) {
    struct Case {
        const char* rule;
        std::vector<std::string> path;
        const char* enter;
        int backs;
        float saveSeconds;
        std::vector<std::string> stack;
        std::string active;
        int backPressed;
        float closeAfter;   // seconds from the first back to the closing transition; -1 none
        bool mainMusic;
    };
    // Without a save, closing starts one frame after back, hence 1 / 60.f. A return to LearnToDraw
    // adds one second. A save of 2 s moves the closing to 2 s, and one of 1000 s is cut at 10 s.
    const std::vector<Case> cases = {
        {"push", {Selection, Coloring}, nullptr, 0, 0, {Home, Selection, Coloring}, Coloring, 0, -1, false},
        {"reload", {Selection, Selection}, nullptr, 0, 0, {Home, Selection}, Selection, 0, -1, false},
        {"back pops to the previous scene", {Selection, Coloring, ColoringGame}, nullptr, 1, 0,
         {Home, Selection, Coloring}, Coloring, 1, 1 / 60.f, false},
        {"back at home stays", {}, nullptr, 1, 0, {Home}, Home, 0, -1, false},
        {"back to learn-to-draw waits a second", {Selection, LearnToDraw, ColoringGame}, nullptr, 1, 0,
         {Home, Selection, LearnToDraw}, LearnToDraw, 1, 1 + 1 / 60.f, false},
        {"back to the hub brings the main music", {Selection, Coloring}, nullptr, 1, 0, {Home, Selection}, Selection, 1,
         1 / 60.f, true},
        {"back waits for the scene's own back routine", {Selection, FinalColoring}, nullptr, 1, 2, {Home, Selection},
         Selection, 1, 2, true},
        {"a back routine that never ends is cut at ten seconds", {Selection, FinalColoring}, nullptr, 1, 1000,
         {Home, Selection}, Selection, 1, 10, true},
        {"single entry outside home goes home", {}, Coloring, 1, 0, {Home}, Home, 1, 1 / 60.f, false},
        {"double back pops once", {Selection, Coloring, ColoringGame}, nullptr, 2, 0, {Home, Selection, Coloring},
         Coloring, 1, 1 / 60.f, false},
        {"held back key pops once", {Selection, Coloring, ColoringGame}, nullptr, 30, 0,
         {Home, Selection, Coloring}, Coloring, 1, 1 / 60.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // GoogleTest has already called SetUp before the body, so each row first takes down that
        // fixture or the previous row's. The framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        SlowSaver::seconds = c.saveSeconds;
        StartWithCatalogMusic();
        Walk(c.path);
        if (c.enter) {
            // Loads behind the handler's back: the stack still holds just home while Coloring is
            // active, so back has to lead home rather than do nothing.
            engine::SceneManager::LoadScene(c.enter);
            RunFor(0.5f);
            // Forgets the loads made on the way here, so that the count below covers what back
            // causes.
            loads.clear();
        }
        // Kept as a copy, because the source may hold another clip by the time the two are
        // compared.
        const auto musicBefore = fw.audio->musicSource()->clip();
        int pressed = 0;
        engine::Subscription sub = SceneHandler::OnBackPressed.Add([&pressed] { ++pressed; });

        const float start = engine::Time::time;
        float closeAt = -1;
        for (int i = 0; i < c.backs; ++i) {
            fw.pm->OnBack();
            // Looked at both before and after the frame, so a closing that starts inside OnBack is
            // timed as well as one that starts during the step. With 30 backs the loop alone lasts
            // half a second, and a check after it would come too late.
            if (closeAt < 0 && Closing()) closeAt = engine::Time::time - start;
            Step();
            if (closeAt < 0 && Closing()) closeAt = engine::Time::time - start;
        }
        // Twelve seconds outlast the ten second cut, so a routine that never ends still gets its
        // closing measured. A negative result means no closing was seen.
        const float waited = RunUntil([this] { return Closing(); }, 12);
        if (closeAt < 0 && waited >= 0 && c.backs > 0) closeAt = engine::Time::time - start;
        // Leaves time for the load and the reveal to finish, since the checks below look at the
        // settled state.
        RunFor(3);
        // The listener refers to this row's counter, so it has to go before the row ends.
        sub.Remove();

        EXPECT_EQ(fw.sh->sceneStack(), c.stack);
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(pressed, c.backPressed);
        if (c.closeAfter < 0) {
            EXPECT_LT(closeAt, 0);
        } else {
            // Allows two and a half frames, about 0.04 s, which still tells one frame from the one
            // second wait.
            EXPECT_NEAR(closeAt, c.closeAfter, 2.5f / 60);
            // One tap never loads two scenes.
            EXPECT_EQ(loads[c.active], 1);
        }
        if (c.saveSeconds > 0) {
            // The 2 s save completes once, with its scene still active. The 1000 s save is cut
            // before it can count, so saved stays 0.
            EXPECT_EQ(SlowSaver::saved, c.saveSeconds < 10 ? 1 : 0);
            if (c.saveSeconds < 10) {
                EXPECT_TRUE(SlowSaver::stillLoadedWhenSaved);
            }
        }
        const auto& music = fw.audio->musicSource()->clip();
        if (c.mainMusic) {
            ASSERT_TRUE(music);
            EXPECT_EQ(music->name(), "ZorbelColoringBgMusic");
        } else {
            EXPECT_EQ(music, musicBefore);
        }
        EXPECT_FALSE(fw.sh->IsBackInProgress());
        if (c.closeAfter >= 0) {
            EXPECT_FALSE(TouchBlocked());
        }
    }
}

TEST_F(SceneHandlerTest, BackIsTakenAgainOnceItsTargetIsTouchable) {
    StartAtHome(allScenes);
    Walk({Selection, Coloring, ColoringGame});
    fw.pm->OnBack();
    // Covered and loading: a second back is ignored.
    RunFor(0.7f);
    fw.pm->OnBack();
    // The first back has already popped ColoringGame. Had the second been taken too, Coloring
    // would be gone as well.
    EXPECT_EQ(fw.sh->sceneStack(), (std::vector<std::string>{Home, Selection, Coloring}));
    ASSERT_GE(RunUntil([this] { return !fw.sh->IsBackInProgress(); }, 3), 0);
    // Checked in the very frame the back ends: a new back is accepted no earlier than touch is
    // free.
    EXPECT_FALSE(TouchBlocked());
    fw.pm->OnBack();
    RunFor(2);
    EXPECT_EQ(fw.sh->sceneStack(), (std::vector<std::string>{Home, Selection}));
    EXPECT_EQ(Active(), Selection);
}

// Home and the hubs ask for their reveal while they are being built, before their load has
// completed; the back that led there is still over once they are touchable.
TEST_F(SceneHandlerTest, BackIsTakenAgainAfterATargetThatRevealsWhileBuilt) {
    const std::string Hub2 = "Scene2_MainSelectionScreen";
    const std::string Lab = "Scene17_LabSelectionScreen";
    // In the lab row the first back leaves ColoringGame for the lab and the next one leaves the
    // lab for the second hub. From home the next back changes nothing, so its target and
    // afterNextBack are the same.
    struct Case { const char* rule; std::vector<std::string> path; std::string target; std::string afterNextBack; };
    for (const Case& c : std::vector<Case>{
             {"second hub after the lab", {Selection, Hub2, Lab}, Hub2, Selection},
             {"lab after a game", {Selection, Hub2, Lab, ColoringGame}, Lab, Hub2},
             {"home after the hub", {Selection}, Home, Home},
         }) {
        SCOPED_TRACE(c.rule);
        TearDown();
        SetUp();
        StartAtHome({Selection, ColoringGame});
        // Runs after StartAtHome, so the home scene already on screen is left alone; the home that
        // back loads later is built by this builder and reveals itself.
        for (const std::string& name : {std::string(Home), Hub2, Lab})
            engine::SceneManager::Register(name, [] { engine::Entity::Create("Screen")->AddComponent<RevealOnCreate>(); });
        Walk(c.path);
        fw.pm->OnBack();
        RunFor(2);
        ASSERT_EQ(Active(), c.target);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_FALSE(fw.sh->IsBackInProgress());
        fw.pm->OnBack();
        RunFor(2);
        EXPECT_EQ(Active(), c.afterNextBack);
    }
}

// A reveal uncovers only after the cover is reported, runs OnStart then, unblocks touch 0.5 s
// later, shows the back button and runs OnEnd last.
TEST_F(SceneHandlerTest, RevealSequenceAndTouchBlocking) {
    AddScene(Coloring, false);
    StartAtHome();
    fw.pm->SwitchScene(Coloring, false, 0.5f);
    // Touch is blocked and the back button hidden by the call itself, before any frame has run.
    EXPECT_TRUE(TouchBlocked());
    EXPECT_FALSE(fw.back->entity()->activeSelf());
    // At 0.45 s the cover is still closing and home is active; 0.1 s more passes the half second,
    // and Coloring has replaced it.
    RunFor(0.45f);
    EXPECT_EQ(Active(), Home);
    EXPECT_TRUE(TouchBlocked());
    RunFor(0.1f);
    EXPECT_EQ(Active(), Coloring);
    // Without autoReveal nothing uncovers the scene until it asks.
    RunFor(3);
    EXPECT_TRUE(TouchBlocked());
    EXPECT_FALSE(fw.animator->IsInState("Reveal"));

    std::vector<std::string> order;
    float startAt = -1, endAt = -1;
    const float revealAt = engine::Time::time;
    auto ev = fw.pm->RevealScene();
    // The handlers can still be attached after RevealScene has returned, because the reveal starts
    // on the next frame, as the one frame difference below confirms.
    ev->OnStart = [&] { order.push_back(TouchBlocked() ? "start blocked" : "start free"); startAt = engine::Time::time; };
    ev->OnEnd = [&] {
        // Records the touch state at the moment of the call, so the one list proves both the order
        // of the callbacks and when touch was freed.
        order.push_back(TouchBlocked() ? "end blocked" : "end free");
        order.push_back(fw.back->entity()->activeSelf() ? "back shown" : "back hidden");
        endAt = engine::Time::time;
    };
    EXPECT_EQ(fw.backRect->anchoredPosition().y, -385);   // placed at once
    RunFor(1);
    EXPECT_EQ(order, (std::vector<std::string>{"start blocked", "end free", "back shown"}));
    EXPECT_NEAR(startAt - revealAt, 1 / 60.f, 1e-3);
    EXPECT_NEAR(endAt - startAt, 0.5f, 1.5f / 60);
}

TEST_F(SceneHandlerTest, RevealWaitsForTheCoverReport) {
    StartAtHome({Coloring});
    // Sets the report of the finished cover back by hand. The reveal has to hold for the full 2 s
    // and go on soon after the flag is true again.
    SceneTransitionEventHandler::IsLoadAnimationComplete = false;
    bool started = false;
    fw.pm->RevealScene()->OnStart = [&] { started = true; };
    RunFor(2);
    EXPECT_FALSE(started);
    SceneTransitionEventHandler::IsLoadAnimationComplete = true;
    RunFor(0.1f);
    EXPECT_TRUE(started);
}

TEST_F(SceneHandlerTest, AFailingRevealActionStillUncovers) {
    StartAtHome({Coloring});
    bool ended = false;
    auto ev = fw.pm->RevealScene();
    ev->OnStart = [] { throw engine::NullReferenceError("gone"); };
    ev->OnEnd = [&] { ended = true; };
    // Blocks touch explicitly, so finding it free afterwards proves that the reveal got to its end
    // in spite of the exception.
    fw.pm->BlockTouch(true);
    RunFor(1);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_TRUE(ended);
}

TEST_F(SceneHandlerTest, BackButtonHeightsAndHiddenScenes) {
    struct Case { const char* scene; float y; bool shown; };
    // A height of 77 is the one the test sets beforehand, so it stands for a scene that leaves the
    // button where it was. The main hub does so while still showing the button; the scenes with
    // shown set to false hide it.
    const std::vector<Case> cases = {
        {"Scene13_CBNSelectionScene", -566, true},  {"Scene3_ColoringSelectionScreen", -385, true},
        {"Scene14_DecorationSelectionScene", -497, true}, {"Scene10_NeonColoringSelection", -388, true},
        {"Scene9_LearnToDrawSelection", -453, true}, {"Scene2_MainSelectionScreen", 77, true},
        {"Scene1_HomeScreen", 77, false},           {"Scene8_NeonColoringScreen", 77, false},
        {"Doodle Wheel", 77, false},                {"Pixel Art", 77, false},
        {"PixelArtGamePlay", 77, false},            {"Scene15_NailColoringGame", 77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        AddScene("Doodle Wheel");
        AddScene("Pixel Art");
        StartAtHome(allScenes);
        // Has to come before the switch, or the rows expecting 77 could not tell an untouched
        // button from a moved one.
        fw.backRect->SetAnchoredPosition({120, 77});
        fw.pm->SwitchScene(c.scene, true, 0.5f);
        RunFor(2);
        EXPECT_EQ(Active(), c.scene);
        EXPECT_EQ(fw.backRect->anchoredPosition().y, c.y);
        EXPECT_EQ(fw.back->entity()->activeSelf(), c.shown);
    }
}

TEST_F(SceneHandlerTest, UnknownSceneChangesNothing) {
    StartAtHome({Selection});
    Walk({Selection});
    // Created after the walk, so that only lines from the refused switch are counted.
    engine::LogCapture log;
    fw.pm->SwitchScene("Scene99_Nowhere", true, 0.5f);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Scene99_Nowhere"));
    EXPECT_EQ(fw.sh->sceneStack(), (std::vector<std::string>{Home, Selection}));
    EXPECT_TRUE(fw.back->entity()->activeSelf());
    EXPECT_FALSE(TouchBlocked());
    // Gives a wrongly started transition time to show itself before the final checks.
    RunFor(1);
    EXPECT_FALSE(Closing());
    EXPECT_EQ(Active(), Selection);
}

// A load that fails once the screen is covered: the loader gives no operation, or the builder
// throws and leaves half a scene the stack does not name. Either way: one error, the stack as it
// was, the scene it names shown again and touchable, also where nothing would reveal by itself
// (every back, the coloring button).
TEST_F(SceneHandlerTest, FailedLoadRestoresAndUncovers) {
    struct Case { const char* rule; bool builderThrows; bool back; bool autoReveal; };
    for (const Case& c : std::vector<Case>{{"refused, forward switch", false, false, true},
                                           {"refused, back", false, true, false},
                                           {"builder throws, forward switch without reveal", true, false, false},
                                           {"builder throws, forward switch with reveal", true, false, true},
                                           {"builder throws, back", true, true, false}}) {
        SCOPED_TRACE(c.rule);
        TearDown();
        SetUp();
        StartAtHome(allScenes);
        Walk({Selection, Coloring});
        // A copy, because the stack itself changes during the attempt and has to return to this
        // value.
        const std::vector<std::string> before = fw.sh->sceneStack();
        std::string target = c.back ? Selection : ColoringGame;
        if (c.builderThrows) {
            // A forward switch gets a name of its own. A back must fail on Selection itself, whose
            // builder is replaced only now, after the walk has passed through it.
            if (!c.back) target = "Scene6_Broken";
            engine::SceneManager::Register(target, [] {
                engine::Entity::Create("HalfBuilt");
                throw std::runtime_error("a sprite is missing");
            });
        } else {
            // Returns an empty operation for every scene, which is how a refused load looks to the
            // handler.
            SceneHandler::sceneLoader = [](const std::string&) { return engine::AsyncOperationPtr(); };
        }
        engine::LogCapture log;
        if (c.back) fw.pm->OnBack();
        else fw.pm->SwitchScene(target, c.autoReveal, 0.5f);
        Step();
        // Shows that the switch really began, so the free touch checked later comes from the
        // recovery.
        EXPECT_TRUE(TouchBlocked());
        RunFor(3);
        EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
        EXPECT_TRUE(log.Contains(c.builderThrows ? "a sprite is missing" : "failed"));
        EXPECT_EQ(fw.sh->sceneStack(), before);
        EXPECT_EQ(Active(), Coloring);
        // A refused load leaves Coloring in place, so it is loaded 0 times. A throwing builder has
        // already displaced it, so it is loaded once more.
        EXPECT_EQ(loads[Coloring], c.builderThrows ? 1 : 0);  // built again only when replaced
        EXPECT_EQ(engine::FindEntity("HalfBuilt"), nullptr);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_TRUE(fw.animator->IsInState("Reveal"));
        EXPECT_TRUE(fw.back->entity()->activeSelf());
        EXPECT_FALSE(fw.sh->IsBackInProgress());
        // Once loads work again, back works.
        SceneHandler::sceneLoader = nullptr;
        AddScene(Selection);
        fw.pm->OnBack();
        RunFor(2);
        EXPECT_EQ(Active(), Selection);
        EXPECT_EQ(fw.sh->sceneStack(), (std::vector<std::string>{Home, Selection}));
    }
}

TEST_F(SceneHandlerTest, TransitionTakesHalfASecondWhateverTheCallerPasses) {
    for (float seconds : {0.5f, 0.0f, 3.0f}) {
        SCOPED_TRACE(seconds);
        TearDown();
        SetUp();
        StartAtHome({Selection});
        fw.pm->SwitchScene(Selection, true, seconds);
        // The 5 s limit is longer than the largest value passed, so a transition that obeyed 3.0
        // would be measured as too slow instead of just timing out.
        const float t = RunUntil([this] { return Active() == Selection; }, 5);
        EXPECT_NEAR(t, 0.5f + 1 / 60.f, 1.5f / 60);
    }
}
