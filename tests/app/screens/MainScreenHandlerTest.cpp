#include "app/screens/MainScreenHandler.h"
#include <functional>
#include <vector>
#include "services/ads/BannerAdLoader.h"
#include "tests/app/framework/FrameworkFixture.h"

using namespace AppServices;
using namespace AppShell;

using namespace framework_test;

namespace {
constexpr const char* Hub = "Scene2_MainSelectionScreen";

class MainScreenTest : public FrameworkTest {
protected:
    engine::Ref<MainScreenHandler> hub;
    engine::Ref<engine::Entity> bannerBg;

    // The hub as its scene builds it, and a banner whose backdrop shows while the banner does.
    // The hub's targets do not reveal by themselves.
    void StartAtHub() {
        for (const char* s : {"Scene3_ColoringSelectionScreen", "Scene4_ExploreSelectionScreen",
                              "Scene13_CBNSelectionScene", "Scene9_LearnToDrawSelection", "Scene8_NeonColoringScreen"})
            AddScene(s, false);
        engine::SceneManager::Register(Hub, [this] {
            hub = engine::Entity::Create("MainScreen")->AddComponent<MainScreenHandler>();
        });
        StartAtHome();
        engine::Entity* banner = engine::Entity::Create("Banner");
        bannerBg = engine::Entity::Create("BannerBg", banner->transform());
        bannerBg->SetActive(false);
        banner->AddComponent<BannerAdLoader>()->bannerBg = bannerBg;
        Step();
        // Reached as a back reaches it: the hub reveals itself.
        fw.pm->SwitchScene(Hub, false, 0.5f);
    }
};
}  // namespace

// The banner comes with the end of the hub's own reveal, once touch is back, and not before.
TEST_F(MainScreenTest, BannerShowsWhenTheHubsRevealEnds) {
    StartAtHub();
    ASSERT_GE(RunUntil([this] { return Active() == Hub; }, 2), 0);
    ASSERT_TRUE(hub);
    while (TouchBlocked() && engine::Time::time < 10) {
        EXPECT_FALSE(bannerBg->activeSelf());
        Step();
    }
    EXPECT_TRUE(bannerBg->activeSelf());
}

// Every button takes the banner away at once. The coloring button opens its screen without
// revealing it (that screen reveals itself when ready); the others reveal theirs.
TEST_F(MainScreenTest, ButtonsHideTheBannerAndOnlyColoringLeavesTheTargetCovered) {
    struct Case { const char* button; std::function<void(MainScreenHandler&)> go; std::string scene; bool revealed; };
    for (const Case& c : std::vector<Case>{
             {"coloring", [](MainScreenHandler& m) { m.GoToColoringScene(); }, "Scene3_ColoringSelectionScreen", false},
             {"stickers", [](MainScreenHandler& m) { m.GoToExploreScene(); }, "Scene4_ExploreSelectionScreen", true},
             {"color by number", [](MainScreenHandler& m) { m.GotoCBNScene(); }, "Scene13_CBNSelectionScene", true},
             {"learn to draw", [](MainScreenHandler& m) { m.GoToLTDScreen(); }, "Scene9_LearnToDrawSelection", true},
             {"glow", [](MainScreenHandler& m) { m.GoToNeonScreen(); }, "Scene8_NeonColoringScreen", true},
             {"any scene", [](MainScreenHandler& m) { m.GoToScene("Scene4_ExploreSelectionScreen"); },
              "Scene4_ExploreSelectionScreen", true},
         }) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        StartAtHub();
        RunFor(2);
        ASSERT_TRUE(hub);
        ASSERT_TRUE(bannerBg->activeSelf());
        c.go(*hub);
        EXPECT_FALSE(bannerBg->activeSelf());
        RunFor(3);
        EXPECT_EQ(Active(), c.scene);
        EXPECT_EQ(TouchBlocked(), !c.revealed);
        EXPECT_EQ(fw.animator->IsInState("Reveal"), c.revealed);
        EXPECT_EQ(fw.sh->sceneStack().back(), c.scene);
    }
}
