// The color-by-number selection in the whole app, reached and used by taps as a child would.
#include <filesystem>
#include <string>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/CBNSelectionScene.h"
#include "engine/gfx/Png.h"
#include "engine/ui/Image.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace fs = std::filesystem;
namespace CBN = _Wombrel::ColorByNumber::Scripts;
using AppShell::CBNCategory;
using AppShell::GameSelectionManager;
using VazeDuzOzadiv::PluginManager;

namespace {

using Screen = CBN::CBNSelectionScene;

class CBNSelectionFlowTest : public ShippedAppFixture {
protected:
    void TearDown() override {
        Screen::ResetLastPosition();
        ShippedAppFixture::TearDown();
    }
    float RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += 1 / 60.f) {
            if (done()) return t + 1e-3f;
            host.RunFrames(1);
        }
        return -1;
    }
    static bool Built() {
        Screen* s = engine::FindFirst<Screen>();
        return s && s->isBuilt() && !PluginManager::Instance->IsTouchEnabled();
    }
    Screen* OpenFromTheHub() {
        Start();
        if (!engine::Catalog::Find("Assets/Prefabs/ColorByNumber/Animals1.prefab")) return nullptr;
        host.RunSeconds(7);
        EXPECT_EQ(ActiveScene(), "Scene1_HomeScreen");
        Tap("PlayButton");
        host.RunSeconds(2.5f);
        Tap("ColorByNumber");
        EXPECT_GT(RunUntil(Built, 12), 0) << "the screen never revealed itself";
        host.RunSeconds(1);
        return engine::FindFirst<Screen>();
    }
    static float PointerY(CBN::CBNCategoryButtonHandler* tab) { return tab->pointerPanelRect->anchoredPosition().y; }
    static std::string ShownOn(int picture) {
        engine::Entity* e = engine::FindEntity("Picture_" + std::to_string(picture));
        const engine::SpritePtr& s = e->transform()->Find("Thumbnail")->entity()->GetComponent<engine::Image>()->sprite;
        return s ? s->name : "";
    }
};

// The centred tab's pointer is out and its overlay hidden; the others' pointers are tucked away
// and their overlays shown. A tab already where it should be starts no tween. A saved thumbnail
// under its own name shows, the others their shipped default.
TEST_F(CBNSelectionFlowTest, TheCentredTabPointsAndASavedThumbnailShows) {
    const fs::path saved = data / "CBNThumbnails" / "CBNFood" / "Food_2.png";
    fs::create_directories(saved.parent_path());
    std::vector<engine::Color32> px(size_t(Screen::ImageSize) * size_t(Screen::ImageSize), engine::Color32{0, 90, 200, 255});
    std::string error;
    ASSERT_TRUE(engine::png::SaveFile(saved.string(), px.data(), Screen::ImageSize, Screen::ImageSize, true, error)) << error;
    Screen* s = OpenFromTheHub();
    if (!s) GTEST_SKIP() << "the baked content predates the color-by-number pictures";
    CBN::CBNCategoryButtonHandler* food = s->thumbnailButtons[2].get();
    ASSERT_EQ(food->GetCategory(), CBNCategory::CBNFood);
    Tap(food->button.get());
    host.RunSeconds(1.5f);
    ASSERT_EQ(s->currentSelectedCategory(), CBNCategory::CBNFood);
    for (const auto& tab : s->thumbnailButtons) {
        const bool selected = tab.get() == food;
        SCOPED_TRACE(AppShell::ToString(tab->GetCategory()));
        EXPECT_NEAR(PointerY(tab.get()), selected ? CBN::CBNCategoryButtonHandler::PointerVisiblePos
                                                  : CBN::CBNCategoryButtonHandler::PointerHiddenPos, 0.01f);
        EXPECT_EQ(tab->alpha->entity()->activeSelf(), !selected);
    }
    EXPECT_EQ(ShownOn(2), "Food_2");
    EXPECT_EQ(ShownOn(1), "CBNFood_1");

    // Already there: no tween moves it, so a nudge off the mark stays.
    food->pointerPanelRect->SetAnchoredPosition({0, CBN::CBNCategoryButtonHandler::PointerVisiblePos + 0.0005f});
    food->SetIndicatorEnabled(true);
    host.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(PointerY(food), CBN::CBNCategoryButtonHandler::PointerVisiblePos + 0.0005f);
}

// A tap stores the choice and opens the game; back comes to the same tab at once, without the
// first visit's detour through the second tab.
TEST_F(CBNSelectionFlowTest, APictureTapStoresTheChoiceAndBackReturnsToItsTab) {
    Screen* s = OpenFromTheHub();
    if (!s) GTEST_SKIP() << "the baked content predates the color-by-number pictures";
    Tap(s->thumbnailButtons[4].get()->button.get());
    host.RunSeconds(1.5f);
    ASSERT_EQ(s->currentSelectedCategory(), CBNCategory::CBNInstruments);
    Tap("Picture_3");
    EXPECT_EQ(GameSelectionManager::CBNColoringSelectedCategory, CBNCategory::CBNInstruments);
    EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 3);
    EXPECT_EQ(GameSelectionManager::singleGameName, "CBNInstruments_3");
    EXPECT_EQ(Screen::_topScrollLastIndex, 4);
    host.RunSeconds(2);
    ASSERT_EQ(ActiveScene(), Screen::GameScene);
    EXPECT_EQ(GameSelectionManager::SourceScene, Screen::SceneName);
    host.RunSeconds(3);

    engine::LogCapture log;
    Tap(PluginManager::Instance->backButton().get());
    ASSERT_GT(RunUntil(Built, 12), 0);
    s = engine::FindFirst<Screen>();
    EXPECT_EQ(s->currentSelectedCategory(), CBNCategory::CBNInstruments);
    EXPECT_FALSE(log.Contains("Selected Category = CBNBabyDragon")) << "took the first visit's detour";
}

}  // namespace
