// The framework entity as the first scene builds it. With ZORBEL_SHOT_DIR set, the transition is
// also saved there half-closed and closed, as PNGs of a 1024 x 768 window, for a person to look at.
#include "content/framework/FrameworkBuilder.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <string>
#include "app/framework/AudioHandler.h"
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "engine/anim/Install.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BannerAdLoader.h"
#include "services/analytics/ServicesManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Reveal.h"

using namespace AppServices;

namespace {

using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;
using VazeDuzOzadiv::SceneHandler;
using VazeDuzOzadiv::SceneTransitionEventHandler;

// Every wait in these tests is a count of steps of this length, so timings don't depend on how
// fast the machine runs.
constexpr float Dt = 1 / 60.f;
constexpr const char* Splash = "Scene0_SplashScreen";
constexpr const char* Home = "Scene1_HomeScreen";
constexpr const char* Selection = "Scene11_SelectionScene";

// Rounds to the nearest whole number of steps; without the added half, float error could drop one.
// 0.2 s gives 12 steps, and 0.28 s is 16.8, so 17.
void RunFor(float seconds) {
    for (int i = 0, n = int(seconds / Dt + 0.5f); i < n; ++i) engine::World::Step(Dt);
}


void QuietScene() { engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

// Unlike the splash, this scene reveals itself on its first frame, so a transition into it can
// open without anything more from the test.
void PlainScene() {
    QuietScene();
    apptest::RevealOn(engine::Entity::Create("Screen"), apptest::RevealAt::FirstFrame);
}

class FrameworkBuilderTest : public engine::testing::AppFixture {
protected:
    std::filesystem::path dir;
    engine::RenderTexturePtr window;
    // Tells a real second build of the splash from a framework that merely stayed put; see the
    // reload test.
    int splashBuilds = 0;

    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir();
        window = engine::RenderTexture::Make(1024, 768);
        window->Create();
        // Graphics gets a bare pointer, so the fixture's member has to keep the texture alive
        // while it is the target.
        engine::Graphics::SetWindowTarget(window.get());

        // The framework is built inside the scene's own build, so each load of the splash asks for
        // it again.
        engine::SceneManager::Register(Splash, [this] {
            ++splashBuilds;
            // The splash reveals itself only once its video has played.
            QuietScene();
            content::BuildFrameworkEntity();
        });
        engine::SceneManager::Register(Home, PlainScene);
        engine::SceneManager::Register(Selection, PlainScene);
        engine::SceneManager::LoadScene(Splash);
        RunFor(1);
    }

    static PluginManager* pm() { return PluginManager::Instance.get(); }
    // Null when no entity has the name, or when its transform is not a RectTransform.
    static engine::RectTransform* Door(const char* name) {
        engine::Entity* e = engine::FindEntity(name);
        return e ? dynamic_cast<engine::RectTransform*>(e->transform()) : nullptr;
    }
    // Without the variable it does nothing, so an ordinary run writes no pictures. A failed save
    // fails the test but lets it run on.
    void Shot(const char* name) {
        const char* shots = std::getenv("ZORBEL_SHOT_DIR");
        if (!shots) return;
        std::string err;
        EXPECT_TRUE(engine::Screenshot::Save(*window, (std::filesystem::path(shots) / name).string(), err)) << err;
    }
    // Touches the middle of the rect, halfway between two opposite corners. The press and the
    // release each get a step of their own, so a tap takes two frames. The corners go to the
    // injector unconverted, so the canvas must measure in window pixels.
    static void Tap(engine::Component* c) {
        engine::Vector3 corners[4];
        dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        const float x = (corners[0].x + corners[2].x) / 2, y = (corners[0].y + corners[2].y) / 2;
        engine::InputInjector::TouchBegin(0, x, y);
        engine::World::Step(Dt);
        engine::InputInjector::TouchEnd(0, x, y);
        engine::World::Step(Dt);
    }
};

}  // namespace

TEST_F(FrameworkBuilderTest, FacadeHandlersAndCommonSoundsAreInPlace) {
    ASSERT_NE(pm(), nullptr);
    EXPECT_NE(pm()->sceneHandler(), nullptr);
    EXPECT_NE(pm()->audioHandler(), nullptr);
    EXPECT_NE(pm()->settingsHandler(), nullptr);
    EXPECT_NE(pm()->touchBlockHandler(), nullptr);
    EXPECT_NE(pm()->popUpDialogHandler(), nullptr);
    EXPECT_NE(pm()->parentalGateHandler(), nullptr);
    ASSERT_EQ(pm()->commonSounds.size(), 11u);
    // The list has to be in enum order: the entry at index 3 must carry the name whose value is 3.
    for (size_t i = 0; i < pm()->commonSounds.size(); ++i) EXPECT_EQ(int(pm()->commonSounds[i].name), int(i));
    engine::Button* back = pm()->backButton().get();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->entity()->activeSelf());
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(back->transform())->anchoredPosition().y, -100);
    // False is the state at rest, in which taps get through; the transition test sees it true
    // right after SwitchScene.
    EXPECT_FALSE(pm()->IsTouchEnabled());
}

TEST_F(FrameworkBuilderTest, ReloadingTheFirstSceneKeepsOneOfEverything) {
    PluginManager* first = pm();
    pm()->SwitchScene(Selection, true, 0.5f);
    RunFor(2);
    pm()->SwitchScene(Splash, true, 0.5f);
    RunFor(2);
    // Two builds show that the framework was asked for twice, so the counts of one below mean the
    // second request left no copies.
    EXPECT_EQ(splashBuilds, 2);
    EXPECT_EQ(pm(), first);
    EXPECT_EQ(engine::FindAll<PluginManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<SceneHandler>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<VazeDuzOzadiv::CommonCanvasHandler>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<SceneTransitionEventHandler>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<BannerAdLoader>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<VazeDuzOzadiv::Scripts::AdsHandler>(true).size(), 1u);
    EXPECT_EQ(engine::FindAll<ServicesManager>(true).size(), 1u);
    // Home heads the stack though this test never switches to it. The two switches add the other
    // entries; the direct LoadScene in SetUp adds none.
    EXPECT_EQ(pm()->sceneHandler()->sceneStack(), (std::vector<std::string>{Home, Selection, Splash}));
    EXPECT_FALSE(pm()->IsTouchEnabled());
}

// The doors shut and report the cover before the load starts, then open over the new scene.
TEST_F(FrameworkBuilderTest, TransitionCoversBeforeTheLoadAndOpensOnTheReveal) {
    ASSERT_NE(Door("LeftDoor"), nullptr);
    const float openX = Door("LeftDoor")->anchoredPosition().x;
    pm()->SwitchScene(Selection, true, 0.5f);
    EXPECT_TRUE(pm()->IsTouchEnabled());
    engine::World::Step(Dt);
    // The flag is static and could carry a value over from an earlier transition, so it must read
    // false once this one has begun.
    EXPECT_FALSE(SceneTransitionEventHandler::IsLoadAnimationComplete);
    RunFor(0.2f);
    Shot("transition-closing.png");
    // 1 + 12 + 17 steps make 30, which is the half second given to SwitchScene. The doors must be
    // shut by then, with the old scene still active.
    RunFor(0.28f);
    EXPECT_TRUE(SceneTransitionEventHandler::IsLoadAnimationComplete);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), Splash);
    const float shutLeft = Door("LeftDoor")->anchoredPosition().x, shutRight = Door("RightDoor")->anchoredPosition().x;
    // In canvas units: the left door starts beyond -1500 and ends inside -700, so it travels more
    // than 800.
    EXPECT_LT(openX, -1500);
    EXPECT_GT(shutLeft, -700);
    EXPECT_LT(shutRight, 700);
    Shot("transition-closed.png");
    RunFor(1.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), Selection);
    EXPECT_NEAR(Door("LeftDoor")->anchoredPosition().x, openX, 1);
    EXPECT_FALSE(pm()->IsTouchEnabled());
    EXPECT_TRUE(pm()->backButton()->entity()->activeSelf());
}

TEST_F(FrameworkBuilderTest, BackButtonTapGoesBackAndHidesTheBanner) {
    pm()->SwitchScene(Selection, true, 0.5f);
    RunFor(2);
    ASSERT_TRUE(BannerAdLoader::Instance);
    engine::Entity* backdrop = BannerAdLoader::Instance->bannerBg.get();
    ASSERT_NE(backdrop, nullptr);
    struct Case { const char* rule; bool clearListeners; };
    // Both cases expect the same result: going back must not hang on listeners that a screen may
    // remove from the button.
    for (const Case& c : std::vector<Case>{{"listeners kept", false}, {"a screen cleared the listeners", true}}) {
        SCOPED_TRACE(c.rule);
        // The first case ends on Home, so the second has to return to Selection, where the back
        // button is shown.
        if (engine::SceneManager::GetActiveScene().name() != Selection) {
            pm()->SwitchScene(Selection, true, 0.5f);
            RunFor(2);
        }
        engine::Button* back = pm()->backButton().get();
        if (c.clearListeners) back->onClick.RemoveAll();
        // Put up by hand, so that the tap has something to hide.
        backdrop->SetActive(true);
        int pressed = 0;
        engine::Subscription sub = SceneHandler::OnBackPressed.Add([&pressed] { ++pressed; });
        Tap(back);
        // Checked before any further frames run: the banner's backdrop goes with the press, not
        // with the scene change that follows.
        EXPECT_FALSE(backdrop->activeSelf());
        RunFor(2);
        // The callback refers to this round's counter, so it is taken off before the counter goes
        // out of scope.
        sub.Remove();
        // Exactly one: a tap handled both by a listener and by some other path would count two.
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), Home);
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(back->transform())->anchoredPosition().y, -100);
    }
}
