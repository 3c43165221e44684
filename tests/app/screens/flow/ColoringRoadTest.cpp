// The coloring road of the whole app by taps, on a fresh data folder: home, Play, the hub,
// Coloring, a category, a page; bucket, brush, pattern and glitter from the tool panel, one undo;
// back to the page's own thumbnail; the page again with its colours; the camera's picture in the
// Pictures folder.
#include <algorithm>
#include <filesystem>
#include <string>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "tests/app/screens/flow/ToolPanelFixture.h"
#include "tests/content/scenes/lab/PageSpots.h"

namespace fs = std::filesystem;
using ColoringGames::ColoringScreenHandler;
using VazeDuzOzadiv::PluginManager;
using pagespots::LayerAt;
using pagespots::Spot;
using pagespots::SpotIn;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {

class ColoringRoadTest : public ToolPanelFixture {
protected:
    // The selection screen built, revealed and touchable.
    bool SelectionReady() {
        return Wait([] {
            auto* s = engine::FindFirst<AppShell::ColoringSelectionScreenHandler>();
            return s && s->isBuilt() && Touchable();
        }, 12);
    }
    // The page on the coloring screen, split and touchable.
    Template::ColoringMultipleSprites* PageReady() {
        ColoringScreenHandler* screen = nullptr;
        const bool ready = Wait([&screen] {
            screen = engine::FindFirst<ColoringScreenHandler>();
            return screen && !screen->IsLoading() && screen->coloringManager() &&
                   screen->coloringManager()->_loadComplete && Touchable();
        }, 15);
        EXPECT_TRUE(ready) << "the page never became colorable";
        host.RunSeconds(1.2f);  // past the banner's second, which moves the back button
        return ready ? screen->coloringManager() : nullptr;
    }
    void Stroke(const Spot& s) {
        engine::InputInjector::Drag(s.screen, s.screen + engine::Vector2(3, 2), 6);
        host.RunFrames(10);
    }
    // Texels of the spot's part clearly painted (a pattern leaves white between motifs; the faint
    // rim of a soft stroke is left out, as reading a saved picture back may round it either way).
    static int Painted(const Template::PartsColoringBase& page, const Spot& s) {
        engine::PaintManager* pm = page.PaintManagers()[size_t(s.part)].get();
        const std::vector<uint8_t> mask = pm->layer()->ReadMask();
        const std::vector<engine::Color32> px = pm->ReadPixels();
        constexpr int Faint = 200;
        int n = 0;
        for (size_t i = 0; i < px.size() && i < mask.size(); ++i)
            n += mask[i] == 255 && std::min({px[i].r, px[i].g, px[i].b}) < Faint;
        return n;
    }
    static std::string ShownOn(const std::string& page) {
        engine::Entity* e = engine::FindEntity(page);
        engine::Transform* thumbnail = e ? e->transform()->Find("Thumbnail") : nullptr;
        if (!thumbnail) return "(no page)";
        const engine::SpritePtr& sprite = thumbnail->entity()->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name : "";
    }
};

}  // namespace

TEST_F(ColoringRoadTest, HomeToAPageColoredSavedResumedAndExported) {
    SetEnv("HOME", (data / "home").string());
    SetEnv("XDG_CONFIG_HOME", (data / "config").string());
    engine::LogCapture log;
    Start();
    if (!engine::Catalog::Find("Assets/Prefabs/Coloring/Fairy_2.prefab"))
        GTEST_SKIP() << "the baked content predates the coloring pages: bake it with -DZORBEL_CONTENT=ON";
    host.RunSeconds(7);
    ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    Tap("PlayButton");
    host.RunSeconds(2.5f);
    Tap("ColoringStickers");
    host.RunSeconds(2.5f);
    Tap("Coloring");
    ASSERT_TRUE(SelectionReady());
    engine::Entity* fairy = engine::FindEntity("Tab_Fairy");
    ASSERT_NE(fairy, nullptr);
    Tap(fairy->transform()->Find("Picture")->entity()->GetComponent<engine::Button>());
    host.RunSeconds(1.5f);
    const std::string shippedThumbnail = ShownOn("Page_2");
    Tap("Page_2");
    Template::ColoringMultipleSprites* page = PageReady();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(ActiveScene(), ColoringScreenHandler::SceneName);
    Shot("road-page");

    const engine::Color32 white{255, 255, 255, 255};
    const Spot filled = SpotIn(*page);
    const Spot brushed = SpotIn(*page, {filled.part});
    const Spot undone = SpotIn(*page, {filled.part, brushed.part});
    const Spot patterned = SpotIn(*page, {filled.part, brushed.part, undone.part});
    const Spot glittered = SpotIn(*page, {filled.part, brushed.part, undone.part, patterned.part});
    ASSERT_GE(glittered.part, 0);
    TapTool("Fill");
    TapSwatch(Swatch("Colors", 0));
    const engine::Color32 red(Swatch("Colors", 0)->GetComponent<ColoringGames::ColorPlateScript>()->myColor);
    Tap(filled.screen);
    host.RunSeconds(1.5f);
    EXPECT_EQ(LayerAt(*page, filled), red);
    TapTool("Pattern");
    TapSwatch(Swatch("Patterns", 1));
    Stroke(patterned);
    const int patternTexels = Painted(*page, patterned);
    EXPECT_GT(patternTexels, 0);
    TapTool("Glitter");
    TapSwatch(Swatch("Glitters", 2));
    Stroke(glittered);
    const int glitterTexels = Painted(*page, glittered);
    EXPECT_GT(glitterTexels, 0);
    TapTool("Pencil");
    TapSwatch(Swatch("Colors", 3));
    const engine::Color32 blue(Swatch("Colors", 3)->GetComponent<ColoringGames::ColorPlateScript>()->myColor);
    for (const Spot* s : {&brushed, &undone}) {
        Stroke(*s);
        EXPECT_EQ(LayerAt(*page, *s), blue);
    }
    Tap("UndoButton");
    EXPECT_EQ(LayerAt(*page, undone), white);
    Shot("road-page-colored");

    Tap(PluginManager::Instance->backButton().get());
    ASSERT_TRUE(SelectionReady());
    host.RunSeconds(1);
    EXPECT_EQ(ShownOn("Page_2"), "2") << "the page's own thumbnail, not the shipped " << shippedThumbnail;
    Shot("road-selection-thumbnail");

    Tap("Page_2");
    page = PageReady();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(LayerAt(*page, filled), red);
    EXPECT_EQ(LayerAt(*page, brushed), blue);
    // The saved picture is composed back from all parts, and reading it back widens a stroke's soft
    // rim by a texel or two: a small stroke's count grows by up to a third.
    for (const auto& [spot, texels] : {std::pair{&patterned, patternTexels}, std::pair{&glittered, glitterTexels}}) {
        EXPECT_GE(Painted(*page, *spot), texels * 9 / 10);
        EXPECT_LE(Painted(*page, *spot), texels * 3 / 2);
    }
    EXPECT_EQ(LayerAt(*page, undone), white);

    Tap("CameraButton");
    host.RunFrames(6);
    const fs::path album = engine::Paths::PicturesFolder() / "ZuzaviVtickerColoring";
    int pictures = 0;
    if (fs::exists(album))
        for (const auto& f : fs::directory_iterator(album)) pictures += f.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(AppErrors(log), 0u);
}

// A second after the page opens the banner takes the top of the screen: the board of tools and
// the palette strip move down under it, and every tool stays on screen.
TEST_F(ColoringRoadTest, TheBannerPushesBothToolColumnsDown) {
    Start();
    if (!engine::Catalog::Find("Assets/Prefabs/Coloring/Fairy_2.prefab"))
        GTEST_SKIP() << "the baked content predates the coloring pages: bake it with -DZORBEL_CONTENT=ON";
    host.RunSeconds(7);
    AppShell::GameSelectionManager::ColoringSelectedCategory = AppShell::Category::Fairy;
    AppShell::GameSelectionManager::ColoringStickerIndex = 2;
    engine::SceneManager::LoadScene(ColoringScreenHandler::SceneName);
    host.RunFrames(2);
    ColoringScreenHandler* screen = engine::FindFirst<ColoringScreenHandler>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->brushScrollRect.get(), nullptr);
    ASSERT_NE(screen->palleteScrollRect.get(), nullptr);
    const char* tools[] = {"Pencil", "Pattern", "UndoButton", "DeleteButton"};
    std::vector<float> before;
    for (const char* t : tools) before.push_back(Centre(ButtonNamed(t)).y);
    ASSERT_NE(PageReady(), nullptr);
    for (engine::RectTransform* column : {screen->brushScrollRect.get(), screen->palleteScrollRect.get()})
        EXPECT_FLOAT_EQ(column->offsetMax().y, -160) << column->entity()->name();
    for (size_t i = 0; i < std::size(tools); ++i) {
        SCOPED_TRACE(tools[i]);
        const float y = Centre(ButtonNamed(tools[i])).y;
        EXPECT_LT(y, before[i] - 10);
        EXPECT_GT(y, 0);
    }
}
