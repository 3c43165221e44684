/*
 * Loads scenes through SceneController, directly or by way of SceneHelperFunctions, and steps
 * simulated time to see when the loading background appears and goes. The controller under test is
 * made in the first scene and must outlive the load, because it is what hides the background
 * afterwards. The static Instance and asyncLoad are how a test follows it across the change of
 * scene.
 */
#include "app/foundation/loaders/SceneController.h"
#include <gtest/gtest.h>
#include "app/foundation/loaders/SceneHelperFunctions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppFixture.h"

using namespace AppShell;
using engine::Entity;

namespace {

constexpr const char* First = "loader_first";
constexpr const char* Next = "loader_next";

class SceneControllerTest : public engine::testing::AppFixture {
protected:
    // A controller with its background and slider, as a scene places one.
    static SceneController* MakeController(const std::string& name) {
        Entity* e = Entity::Create(name);
        // Inactive while its parts are attached and switched on last, so the controller becomes
        // active with both references already set.
        e->SetActive(false);
        auto* c = e->AddComponent<SceneController>();
        Entity* bg = Entity::Create<engine::RectTransform>("LoadingBG", e->transform());
        // Starts hidden, so a background seen later was shown by the load.
        bg->SetActive(false);
        c->loadingBG = bg;
        c->loadSlider = Entity::Create<engine::RectTransform>("Slider", bg->transform())->AddComponent<engine::Slider>();
        e->SetActive(true);
        return c;
    }
    void SetUp() override {
        AppFixture::SetUp();
        engine::SceneManager::Register(First, [] {});
        // The loaded scene places its own controller too.
        engine::SceneManager::Register(Next, [] { MakeController("Second"); });
        engine::SceneManager::LoadScene(First);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
};

// The value is progress divided by 0.9, kept within 0 and 1: 0.45 gives 0.5, 0.9 gives 1, and 1
// would give 1.11 but is cut to 1.
TEST(SceneControllerSlider, ProgressOverNineTenthsClamped) {
    const std::pair<float, float> cases[] = {{0, 0}, {0.45f, 0.5f}, {0.89f, 0.89f / 0.9f}, {0.9f, 1}, {1, 1}, {-1, 0}};
    for (auto [progress, shown] : cases) EXPECT_FLOAT_EQ(SceneController::SliderValue(progress), shown) << progress;
}

TEST_F(SceneControllerTest, LoadShowsTheBackgroundAtOnceAndHidesItATenthAfterTheLoad) {
    SceneController* c = MakeController("First");
    engine::Ref<Entity> bg = c->loadingBG;
    SceneHelperFunctions* helper = Entity::Create("Helper")->AddComponent<SceneHelperFunctions>();
    helper->AsyncSceneLoader(Next);
    EXPECT_TRUE(bg->activeSelf());
    const float loaded = RunUntilDone([] { return Active() == Next && SceneController::asyncLoad &&
                                                 SceneController::asyncLoad->isDone(); }, 2);
    // A negative time means the load did not finish within the limit. The checks below count from
    // the moment it was done.
    ASSERT_GE(loaded, 0);
    EXPECT_TRUE(bg->activeSelf());
    // 0.05 s and then 0.15 s after the load lie on either side of the tenth at which the
    // background goes.
    RunSeconds(0.05f);
    EXPECT_TRUE(bg->activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(bg->activeSelf());

    // The controller came along; the loaded scene's own copy removed its object.
    EXPECT_EQ(SceneController::Instance.get(), c);
    EXPECT_TRUE(c->loadSlider);
    EXPECT_EQ(engine::FindEntity("Second"), nullptr);
}

TEST_F(SceneControllerTest, APreloadHoldsTheBackgroundUntilReleased) {
    SceneController* c = MakeController("First");
    c->PreloadSceneAsync(Next);
    EXPECT_EQ(c->sceneNameVal(), Next);
    // Ten times the usual delay, so a background still showing is held by the preload and not
    // merely waiting to be hidden.
    RunSeconds(1);
    EXPECT_EQ(Active(), Next);  // the scene itself is not held
    EXPECT_TRUE(c->loadingBG->activeSelf());
    c->ReleasePreload();
    RunSeconds(0.1f);
    EXPECT_FALSE(c->loadingBG->activeSelf());
}

TEST_F(SceneControllerTest, AnUnknownSceneIsReportedAndTheBackgroundGoes) {
    SceneController* c = MakeController("First");
    engine::LogCapture log;
    c->LoadSceneAsync("no such scene");
    // The background must not stay up waiting for a load that cannot finish.
    RunSeconds(0.5f);
    EXPECT_EQ(Active(), First);
    EXPECT_FALSE(c->loadingBG->activeSelf());
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(SceneControllerTest, WithoutAControllerTheHelperReportsIt) {
    // No controller is made in this test, so the helper has nothing to pass the request to: one
    // error, and the scene stays.
    SceneHelperFunctions* helper = Entity::Create("Helper")->AddComponent<SceneHelperFunctions>();
    engine::LogCapture log;
    helper->AsyncSceneLoader(Next);
    RunSeconds(0.2f);
    EXPECT_EQ(Active(), First);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
