// The tap-to-fill lab games end to end, with real taps from the home screen through the hub and
// the lab screen, the baked content and a private data folder. With ZORBEL_SHOT_DIR set, the
// pages are written there as PNGs.
#include <gtest/gtest.h>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "app/framework/PluginManager.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "app/screens/LabGamesList.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "content/Content.h"
#include "content/scenes/LabScenes.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Analytics.h"
#include "engine/device/RemoteConfig.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Screenshot.h"
#include "engine/input/InputInjector.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/ServicesManager.h"
#include "tests/BakedContent.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"
#include "tests/content/scenes/lab/PageSpots.h"

namespace fs = std::filesystem;
using VazeDuzOzadiv::PluginManager;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
namespace scenes = content::scenes;
using pagespots::LayerAt;
using pagespots::Spot;
using pagespots::SpotIn;

namespace {

const std::vector<std::string> LabGames = {scenes::RegionColoringScene, scenes::LayerColoringScene,
                                           scenes::PartsColoringScene, scenes::ParallaxColoringScene};

class LabColoringFlowTest : public LabFlowFixture {
protected:
    /// Plate i of the colour palette.
    static engine::Button* Plate(int i) {
        engine::Entity* palette = engine::FindEntity("ColorPalette");
        return palette ? palette->transform()->GetChild(i)->entity()->GetComponent<engine::Button>() : nullptr;
    }
    /// The colour plate i applies.
    static engine::Color32 PlateColor(int i) {
        engine::Button* plate = Plate(i);
        auto* script = plate ? plate->GetComponent<ColoringGames::ColorPlateScript>() : nullptr;
        return script ? engine::Color32(script->myColor) : engine::Color32{};
    }
    template <class T>
    T* WaitLoaded(float seconds = 30) {
        T* picture = nullptr;
        host.RunSeconds(0.1f);
        bool done = false;
        for (int i = 0; i < int(seconds * 60) && !done; ++i) {
            host.RunFrames(1);
            picture = engine::FindFirst<T>();
            done = picture && picture->_loadComplete;
        }
        EXPECT_TRUE(done) << "the page never finished loading";
        // A page can be ready before the switch that opened it lets touches through again.
        auto* block = engine::FindFirst<VazeDuzOzadiv::TouchBlockHandler>(true);
        for (int i = 0; i < 120 && block && block->IsTouchEnabled(); ++i) host.RunFrames(1);
        return done ? picture : nullptr;
    }
};

}  // namespace

TEST_F(LabColoringFlowTest, LayerPageColorsUndoesSavesAndComesBackColored) {
    engine::LogCapture log;
    ReachLab();
    auto* list = engine::FindFirst<AppShell::LabGamesList>();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->games().size(), LabGames.size());
    EXPECT_EQ(std::vector<std::string>(list->games().begin(), list->games().begin() + 4), LabGames);
    Shot("lab-screen");

    Tap(scenes::LayerColoringScene);
    auto* picture = WaitLoaded<Template::ColoringMultipleSprites>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(ActiveScene(), scenes::LayerColoringScene);
    Shot("layer-coloring");

    // The bucket with the first plate of the colour palette.
    const Spot filled = SpotIn(*picture);
    ASSERT_GE(filled.part, 0);
    Tap("BucketTool");
    Tap(Plate(0));
    const engine::Color32 red = PlateColor(0);
    engine::InputInjector::Tap(filled.screen);
    host.RunSeconds(1.5f);
    EXPECT_EQ(LayerAt(*picture, filled), red);

    // The brush with another colour on two more parts; the second stroke undone.
    const engine::Color32 white{255, 255, 255, 255};
    const Spot brushed = SpotIn(*picture, {filled.part});
    const Spot undone = SpotIn(*picture, {filled.part, brushed.part});
    ASSERT_GE(brushed.part, 0);
    ASSERT_GE(undone.part, 0);
    Tap("BrushTool");
    Tap(Plate(8));
    const engine::Color32 blue = PlateColor(8);
    for (const Spot* s : {&brushed, &undone}) {
        // A short stroke from the spot, inside the part.
        engine::InputInjector::Drag(s->screen, s->screen + engine::Vector2(3, 2), 6);
        host.RunFrames(10);
        EXPECT_EQ(LayerAt(*picture, *s), blue);
    }
    Shot("layer-coloring-painted");
    Tap("UndoButton");
    EXPECT_EQ(LayerAt(*picture, undone), white);
    EXPECT_EQ(LayerAt(*picture, brushed), blue) << "the undo stepped back the part touched last only";
    EXPECT_EQ(LayerAt(*picture, filled), red);

    Tap("SaveButton");
    host.RunSeconds(3);
    // Saved as the lab's own page, never as a page of the character coloring screen.
    EXPECT_TRUE(fs::exists(engine::Paths::DataFolder() / "Thumbnails" / "ADs" / "0_512.png"));
    EXPECT_TRUE(ButtonNamed("SaveButton")->interactable());

    Back();
    ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    Tap(scenes::LayerColoringScene);
    picture = WaitLoaded<Template::ColoringMultipleSprites>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(LayerAt(*picture, filled), red) << "the colours came back from the file";
    EXPECT_EQ(LayerAt(*picture, brushed), blue);
    EXPECT_EQ(LayerAt(*picture, undone), white);
    EXPECT_EQ(AppErrors(log), 0u);
}

// Every tap-to-fill lab game opens from its card and the back button returns to the lab.
TEST_F(LabColoringFlowTest, EachLabGameOpensAndGoesBack) {
    engine::LogCapture log;
    ReachLab();
    for (const std::string& game : LabGames) {
        SCOPED_TRACE(game);
        Tap(game);
        host.RunSeconds(3);
        ASSERT_EQ(ActiveScene(), game);
        if (game == scenes::ParallaxColoringScene) {
            Shot("parallax-loader");
            Tap("NewPictureButton");
            // The loader leaves once every layer is ready, and the page stays.
            for (int i = 0; i < 60 * 30 && engine::SceneManager::GetSceneByName(scenes::ParallaxColoringScene).isLoaded(); ++i)
                host.RunFrames(1);
            EXPECT_FALSE(engine::SceneManager::GetSceneByName(scenes::ParallaxColoringScene).isLoaded());
            EXPECT_EQ(ActiveScene(), scenes::ParallaxColoringPageScene);
            for (auto* layer : engine::FindAll<Template::ColoringMultipleSpritesParallax>()) EXPECT_TRUE(layer->_loadComplete);
            host.RunSeconds(1);
            Shot("parallax-page");
        } else {
            host.RunSeconds(4);
            Shot(game);
        }
        Back();
        ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    }
    EXPECT_EQ(AppErrors(log), 0u);
}

// The parallax page keeps its layers saved, a back press included, so "My picture" finds them.
TEST_F(LabColoringFlowTest, ParallaxLayersAreSavedWhenLeftAndComeBackAsMyPicture) {
    engine::LogCapture log;
    ReachLab();
    auto openPage = [&](const char* choice) -> Template::ColoringMultipleSpritesParallax* {
        Tap(scenes::ParallaxColoringScene);
        host.RunSeconds(3);
        Tap(choice);
        host.RunFrames(20);
        Shot(std::string("parallax-loading-") + choice);
        for (int i = 0; i < 60 * 30 && engine::SceneManager::GetSceneByName(scenes::ParallaxColoringScene).isLoaded(); ++i)
            host.RunFrames(1);
        for (auto* layer : engine::FindAll<Template::ColoringMultipleSpritesParallax>())
            if (layer->UniqueId == "Bunny") return layer;
        return nullptr;
    };
    Template::ColoringMultipleSpritesParallax* bunny = openPage("NewPictureButton");
    ASSERT_NE(bunny, nullptr);
    const Spot spot = SpotIn(*bunny);
    ASSERT_GE(spot.part, 0);
    Tap("BucketTool");
    Tap(Plate(3));
    const engine::Color32 yellow = PlateColor(3);
    engine::InputInjector::Tap(spot.screen);
    host.RunSeconds(0.9f);  // the fill is done; leaving at once, before the page would save by itself
    ASSERT_EQ(LayerAt(*bunny, spot), yellow);
    const fs::path file = engine::Paths::DataFolder() / "SaveFiles" / "Animals_3" / "Bunny.png";
    EXPECT_FALSE(fs::exists(file));
    Back();
    ASSERT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_TRUE(fs::exists(file));

    bunny = openPage("SavedPictureButton");
    ASSERT_NE(bunny, nullptr);
    EXPECT_EQ(LayerAt(*bunny, spot), yellow);
    Back();
    bunny = openPage("NewPictureButton");
    ASSERT_NE(bunny, nullptr);
    EXPECT_EQ(LayerAt(*bunny, spot), (engine::Color32{255, 255, 255, 255})) << "a new picture starts white";
    EXPECT_EQ(AppErrors(log), 0u);
}
