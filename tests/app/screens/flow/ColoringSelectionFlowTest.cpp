// The coloring selection screen in the whole app, reached and used by taps as a child would.
#include <filesystem>
#include <string>
#include <vector>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/framework/SceneHandler.h"
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "content/templates/coloring/ColoringPages.h"
#include "engine/gfx/Png.h"
#include "engine/ui/Image.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

using namespace AppShell;
using VazeDuzOzadiv::PluginManager;

namespace {

using Screen = ColoringSelectionScreenHandler;

class ColoringSelectionFlowTest : public ShippedAppFixture {
protected:
    void OpenSelection() {
        Start();
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
        Tap("PlayButton");
        host.RunSeconds(2.5f);
        Tap("ColoringStickers");
        host.RunSeconds(2.5f);
        ASSERT_EQ(ActiveScene(), "Scene2_MainSelectionScreen");
        Tap("Coloring");
        host.RunSeconds(1);
        ASSERT_EQ(ActiveScene(), Screen::ColoringScene);
        // It builds itself behind the transition, then reveals itself.
        EXPECT_TRUE(PluginManager::Instance->IsTouchEnabled());
        const float took = RunUntil([] {
            Screen* s = engine::FindFirst<Screen>();
            return s && s->isBuilt() && !PluginManager::Instance->IsTouchEnabled();
        }, 12);
        ASSERT_GT(took, 0) << "the screen never revealed itself";
        host.RunSeconds(1);
        screen = engine::FindFirst<Screen>();
        ASSERT_NE(screen, nullptr);
    }

    float RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += 1 / 60.f) {
            if (done()) return t + 1e-3f;
            host.RunFrames(1);
        }
        return -1;
    }

    static std::string ShownOn(const std::string& page) {
        engine::Entity* e = engine::FindEntity(page);
        engine::Transform* thumbnail = e ? e->transform()->Find("Thumbnail") : nullptr;
        if (!thumbnail) return "(no page)";
        const engine::SpritePtr& sprite = thumbnail->entity()->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name : "";
    }

    Screen* screen = nullptr;
};

}  // namespace

// Hub, Coloring, the Fairy tab, a page: its saved thumbnail shows, the choice is stored and the
// game scene is asked for once, whatever else the child taps while the screen waits.
TEST_F(ColoringSelectionFlowTest, HubToATabToAPageByTaps) {
    {
        const std::filesystem::path saved = data / "Thumbnails" / "Fairy" / "2.png";
        std::filesystem::create_directories(saved.parent_path());
        std::vector<engine::Color32> pixels(size_t(Screen::ImageSize) * size_t(Screen::ImageSize), {40, 160, 220, 255});
        std::string error;
        ASSERT_TRUE(engine::png::SaveFile(saved.string(), pixels.data(), Screen::ImageSize, Screen::ImageSize, true, error));
    }
    OpenSelection();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PluginManager::Instance->backButton()->entity()->activeInHierarchy());
    // A tab per category with pages, each showing as many cards as it has pages: Recent, which
    // counts 20 but has no pages of its own, would be a tab of empty cards.
    ASSERT_EQ(screen->categoryDatas.size(), content::templates::ColoringCategories.size());
    for (size_t i = 0; i < screen->categoryDatas.size(); ++i) {
        const content::templates::ColoringCategory& shipped = content::templates::ColoringCategories[i];
        EXPECT_EQ(screen->categoryDatas[i].category, shipped.category) << i;
        EXPECT_NE(shipped.category, Category::Recent);
        EXPECT_EQ(Screen::ItemCount(shipped.category), shipped.count) << ToString(shipped.category);
    }
    Shot("coloring-selection-first");

    engine::Entity* fairy = engine::FindEntity("Tab_Fairy");
    ASSERT_NE(fairy, nullptr);
    Tap(fairy->transform()->Find("Picture")->entity()->GetComponent<engine::Button>());
    host.RunSeconds(1.5f);
    EXPECT_EQ(screen->currentSelectedCategory(), Category::Fairy);
    EXPECT_NE(engine::FindEntity("Page_20"), nullptr);
    EXPECT_EQ(engine::FindEntity("Page_21"), nullptr);  // inactive pages are not found
    EXPECT_EQ(ShownOn("Page_2"), "2");
    Shot("coloring-selection-fairy");

    const std::vector<std::string> stack = PluginManager::Instance->sceneHandler()->sceneStack();
    engine::LogCapture log;
    Tap("Page_2");
    Tap("Page_3");
    Tap(PluginManager::Instance->backButton().get());
    host.RunSeconds(3);
    EXPECT_EQ(GameSelectionManager::ColoringSelectedCategory, Category::Fairy);
    EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 2);
    EXPECT_EQ(GameSelectionManager::singleGameName, "Fairy_2");
    EXPECT_EQ(GameSelectionManager::SourceScene, Screen::ColoringScene);
    if (engine::SceneManager::Exists(Screen::GameScene)) {
        EXPECT_EQ(ActiveScene(), Screen::GameScene);
        return;
    }
    // Without the game scene the switch is refused once, and the screen is the child's again.
    EXPECT_EQ(log.Count("there is no scene named 'Scene5_ColoringGameScreen'"), 1);
    EXPECT_EQ(ActiveScene(), Screen::ColoringScene);
    EXPECT_EQ(PluginManager::Instance->sceneHandler()->sceneStack(), stack);
    EXPECT_FALSE(PluginManager::Instance->IsTouchEnabled());
    Tap(PluginManager::Instance->backButton().get());
    host.RunSeconds(2.5f);
    EXPECT_EQ(ActiveScene(), "Scene2_MainSelectionScreen");
}
