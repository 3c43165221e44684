// The back-key loaders, the immediate loaders, the persistent objects and the colour mixing.
#include <gtest/gtest.h>
#include "app/foundation/loaders/DontDestroy.h"
#include "app/foundation/loaders/DontDestroyBackgroundSound.h"
#include "app/foundation/loaders/ExitApplication.h"
#include "app/foundation/loaders/GoBackToMenu.h"
#include "app/foundation/loaders/GradientColorBG.h"
#include "app/foundation/loaders/MenuManager.h"
#include "app/foundation/loaders/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/InputInjector.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;
using engine::Color;
using engine::Entity;

namespace {

class SmallComponentsTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The order of registration sets the build indices that GoBackToMenu steps down through;
        // listing the names differently would change where the back key leads.
        for (const char* name : {"menu_0", "menu_1", "menu_2"}) engine::SceneManager::Register(name, [] {});
        // This flag is static and outlives the world, so a quit asked for in one test would still
        // be set in the next. It is cleared again in TearDown for tests that use another fixture.
        engine::Application::quitRequested = false;
    }
    void TearDown() override {
        engine::Application::quitRequested = false;
        AppFixture::TearDown();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    static void PressBack() {
        engine::InputInjector::Press(engine::KeyCode::Escape);
        // Components see the key as frames step, and a scene load may follow from it, so callers
        // can check the result straight away.
        StepFrames(3);
    }
};

TEST_F(SmallComponentsTest, GoBackToMenuLoadsOneBuildIndexLower) {
    struct Case { const char* from; const char* to; int errors; };
    // From menu_2 the key leads to menu_1. menu_0 has nothing below it, so the scene stays and one
    // error is logged.
    for (const Case& c : {Case{"menu_2", "menu_1", 0}, Case{"menu_1", "menu_0", 0}, Case{"menu_0", "menu_0", 1}}) {
        SCOPED_TRACE(c.from);
        // Loading also clears away the "Back" object of the row before, so one component answers
        // the key.
        engine::SceneManager::LoadScene(c.from);
        Entity::Create("Back")->AddComponent<GoBackToMenu>();
        StepFrames();
        // Opened after the load and the first frame, so the count covers just what the key press
        // causes.
        engine::LogCapture log;
        PressBack();
        EXPECT_EQ(Active(), c.to);
        EXPECT_EQ(static_cast<int>(log.Lines(engine::LogLevel::Error).size()), c.errors);
    }
}

TEST_F(SmallComponentsTest, ExitApplicationQuitsOnTheBackKeyOnly) {
    Entity::Create("Exit")->AddComponent<ExitApplication>();
    // Idle frames first, to show that the component does not quit by itself.
    StepFrames(5);
    EXPECT_FALSE(engine::Application::quitRequested);
    PressBack();
    EXPECT_TRUE(engine::Application::quitRequested);
}

TEST_F(SmallComponentsTest, MenuManagerAndSceneLoaderLoadAtOnce) {
    engine::SceneManager::LoadScene("menu_0");
    auto* menu = Entity::Create("Menu")->AddComponent<MenuManager>();
    menu->_loadSceneName = "menu_2";
    menu->Play();
    // No frame is stepped between Play and this check, so the load has to be finished when Play
    // returns.
    EXPECT_EQ(Active(), "menu_2");
    auto* loader = Entity::Create("Loader")->AddComponent<SceneLoader>();
    loader->SceneToLoad(engine::SceneManager::BuildIndexOf("menu_1"));
    EXPECT_EQ(Active(), "menu_1");
    // A new MenuManager, because the first one went with its scene when menu_2 was loaded.
    Entity::Create("Menu")->AddComponent<MenuManager>()->Quit();
    EXPECT_TRUE(engine::Application::quitRequested);
}

TEST_F(SmallComponentsTest, PersistentObjectsSurviveLoadsAndTheFirstSoundKeeperWins) {
    engine::SceneManager::LoadScene("menu_0");
    // A Ref turns false once its entity is destroyed, which a plain pointer could not show; the
    // checks below depend on that.
    engine::Ref<Entity> kept = Entity::Create("Kept");
    kept->AddComponent<DontDestroy>();
    engine::Ref<Entity> sound = Entity::Create("Sound");
    auto* first = sound->AddComponent<DontDestroyBackgroundSound>();
    engine::Ref<Entity> copy = Entity::Create("SoundCopy");
    copy->AddComponent<DontDestroyBackgroundSound>();
    StepFrames();
    // The second sound keeper arrives while the first is alive, and its whole object is gone after
    // a frame.
    EXPECT_FALSE(copy);
    engine::SceneManager::LoadScene("menu_1");
    StepFrames();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(sound);
    EXPECT_EQ(DontDestroyBackgroundSound::Instance(), first);
}

TEST_F(SmallComponentsTest, GradientColorBGPaintsTheCameraAndLogsTheQuarterColour) {
    Entity* cam = Entity::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    // Differs from the expected result in red, green and blue, so the checks cannot pass unless
    // the camera was painted.
    camera->backgroundColor = Color(1, 1, 0, 1);
    Entity::Create("Background")->AddComponent<GradientColorBG>();
    engine::LogCapture log;
    StepFrames();
    const Color c = camera->backgroundColor;
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_TRUE(log.Contains("RGBA(0.750, 0.000, 0.250, 0.750)"));
}

TEST(GradientColorBGMix, MeansOfTwoColoursAndOfTwoGradients) {
    // Channels are averaged one by one, alpha included: green is (0.2 + 0.6) / 2 = 0.4.
    const Color mixed = GradientColorBG::MixColors({1, 0.2f, 0, 1}, {0, 0.6f, 1, 0});
    EXPECT_FLOAT_EQ(mixed.r, 0.5f);
    EXPECT_FLOAT_EQ(mixed.g, 0.4f);
    EXPECT_FLOAT_EQ(mixed.b, 0.5f);
    EXPECT_FLOAT_EQ(mixed.a, 0.5f);

    const engine::Gradient across = engine::Gradient::FromTo(Color::red(), Color::blue());
    const engine::Gradient up = engine::Gradient::FromTo(Color::black(), Color::white());
    struct Case { float x, y; Color expect; };
    // x samples the first gradient, y the second, and the two colours are averaged. At (0, 0.5)
    // red and mid grey give (0.75, 0.25, 0.25), while at (0.5, 0) purple and black give (0.25, 0,
    // 0.25), so swapping x and y would be caught.
    for (const Case& k : {Case{0, 0, {0.5f, 0, 0, 1}}, Case{1, 1, {0.5f, 0.5f, 1, 1}}, Case{0.5f, 0, {0.25f, 0, 0.25f, 1}},
                          Case{0, 0.5f, {0.75f, 0.25f, 0.25f, 1}}}) {
        const Color c = GradientColorBG::EvaluateColorMix(k.x, k.y, across, up);
        // The tolerance leaves room for rounding in the sampled gradients.
        EXPECT_NEAR(c.r, k.expect.r, 1e-5) << k.x << "," << k.y;
        EXPECT_NEAR(c.g, k.expect.g, 1e-5) << k.x << "," << k.y;
        EXPECT_NEAR(c.b, k.expect.b, 1e-5) << k.x << "," << k.y;
        EXPECT_NEAR(c.a, k.expect.a, 1e-5) << k.x << "," << k.y;
    }
}

}  // namespace
