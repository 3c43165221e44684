// The glow road by taps, on a fresh data folder: home, Play, the hub's glow card, a category, a
// page; a trail drawn and glowing, undo, stickers up to the limit, one and all deleted, the
// completion glide, the camera's picture in the Pictures folder, and back to the selection.
#include <filesystem>
#include <string>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/NeonColoringSelectionScene.h"
#include "coloring/glow/GameSceneController.h"
#include "coloring/glow/drawTrail.h"
#include "engine/gfx/scene/TrailRenderer.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Texture2D.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace fs = std::filesystem;
using ColoringGames::CameraView;
using ColoringGames::GameSceneController;
using ColoringGames::drawTrail;
using VazeDuzOzadiv::PluginManager;

namespace {

// Adds the waits and readbacks that both tests below lean on. The waits step the host frame by
// frame until a scene is loaded and takes touch. The readbacks judge the result from outside the
// app: from the window frame's pixels and from the files in an album folder.
class GlowRoadTest : public ShippedAppFixture {
protected:
    // Polls once a frame for at most 12 seconds. The pointer is tested first, so the wait also
    // covers the time before the selection scene exists.
    bool SelectionReady() {
        return Wait([] {
            auto* s = engine::FindFirst<AppShell::NeonColoringSelectionScene>();
            return s && s->isBuilt() && Touchable();
        }, 12);
    }
    bool DrawingReady() {
        // The outcome is kept before the extra run, so a screen that never became ready is still
        // reported as false.
        const bool ready = Wait([] {
            auto* g = GameSceneController::Instance;
            return g && g->isLoaded() && Touchable();
        }, 12);
        host.RunSeconds(1.8f);  // the panels slide in a second after the reveal
        return ready;
    }
    // The brightest channel of the window's pixel, 0..255.
    int Bright(engine::Vector2 p) {
        // Reads the whole window back on each call, so a call sees the frame as last drawn. A
        // failed read gives -1, below any real channel value.
        std::vector<engine::Color32> px;
        if (!engine::Screenshot::ReadPixels(*frame, px)) return -1;
        // Pixels lie row by row, 1024 to a row: the point (330, 570) is index 570 * 1024 + 330 =
        // 584010. The point must lie inside the window.
        const engine::Color32 c = px[size_t(int(p.y)) * WindowW + size_t(int(p.x))];
        return std::max({c.r, c.g, c.b});
    }
    static size_t PngsIn(const fs::path& album) {
        size_t n = 0;
        // Iterating a folder that does not exist throws, so an album not yet made counts as 0.
        // Subfolders are not searched.
        if (fs::exists(album))
            for (const auto& f : fs::directory_iterator(album)) n += f.path().extension() == ".png";
        return n;
    }
};

}  // namespace

// A page the child has saved shows its own picture; the others show their lit default, a picture
// of their own under their page's name.
TEST_F(GlowRoadTest, ASavedGlowPictureShowsOverItsLitDefault) {
    // The picture has to be on disk before the app starts, as page 2 of the GlowAnimal category.
    const fs::path saved = data / "Thumbnails" / "GlowAnimal" / "2.png";
    fs::create_directories(saved.parent_path());
    const int side = AppShell::NeonColoringSelectionScene::ImageSize;
    // One flat colour, so any pixel of the picture can stand for the whole in the comparison at
    // the end.
    std::vector<engine::Color32> px(size_t(side) * size_t(side), engine::Color32{250, 40, 160, 255});
    std::string error;
    ASSERT_TRUE(engine::png::SaveFile(saved.string(), px.data(), side, side, true, error)) << error;
    StartPrivately();
    // Looked up only after the start, because starting clears the catalog first. Older content
    // skips the test instead of failing it.
    if (!engine::Catalog::Find("Assets/Prefabs/Glow/GlowAnimal_2.prefab"))
        GTEST_SKIP() << "the baked content predates the glow pages: bake it with -DZORBEL_CONTENT=ON";
    host.RunSeconds(7);
    Tap("PlayButton");
    host.RunSeconds(2.5f);
    Tap("GlowDrawing");
    ASSERT_TRUE(SelectionReady());
    host.RunSeconds(1);
    auto shown = [](int page) {
        engine::Entity* e = engine::FindEntity("Page_" + std::to_string(page));
        const engine::SpritePtr& s = e->transform()->Find("Thumbnail")->entity()->GetComponent<engine::Image>()->sprite;
        return s;
    };
    ASSERT_NE(shown(2), nullptr);
    ASSERT_NE(shown(1), nullptr);
    EXPECT_EQ(shown(1)->name, "GlowAnimal_1");
    // The name only shows that the default was replaced; the centre pixel below shows that the
    // saved picture took its place.
    EXPECT_NE(shown(2)->name, "GlowAnimal_2") << "the default over the saved picture";
    auto* tex = dynamic_cast<engine::Texture2D*>(shown(2)->texture().get());
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetPixels32()[size_t(side / 2) * size_t(side) + size_t(side / 2)], px[0]);
    Shot("glow-selection-saved");
}

TEST_F(GlowRoadTest, HomeToAGlowPictureDrawnStickeredFinishedAndSaved) {
    // Capturing begins before the start, so errors logged while the app loads count in the last
    // check too.
    engine::LogCapture log;
    // Set to false so that the drawing screen's change to true, and the return to false after
    // Back, can both be seen.
    engine::Input::multiTouchEnabled = false;
    StartPrivately();
    if (!engine::Catalog::Find("Assets/Prefabs/Glow/GlowFairy_3.prefab"))
        GTEST_SKIP() << "the baked content predates the glow pages: bake it with -DZORBEL_CONTENT=ON";
    host.RunSeconds(7);
    ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    Tap("PlayButton");
    host.RunSeconds(2.5f);
    Tap("GlowDrawing");
    ASSERT_TRUE(SelectionReady());
    EXPECT_EQ(ActiveScene(), AppShell::NeonColoringSelectionScene::SceneName);
    engine::Entity* fairy = engine::FindEntity("Tab_GlowFairy");
    ASSERT_NE(fairy, nullptr);
    // The button sits on the tab's Picture child, and tapping by name looks only at the named
    // entity itself.
    Tap(fairy->transform()->Find("Picture")->entity()->GetComponent<engine::Button>());
    host.RunSeconds(1.5f);
    Shot("glow-selection");
    Tap("Page_3");
    ASSERT_TRUE(DrawingReady());
    ASSERT_EQ(ActiveScene(), GameSceneController::SceneName);
    // The name joins the category and the page: the GlowFairy tab and Page_3 give GlowFairy_3.
    EXPECT_EQ(AppShell::GameSelectionManager::singleGameName, "GlowFairy_3");
    EXPECT_TRUE(engine::Input::multiTouchEnabled);
    GameSceneController* game = GameSceneController::Instance;
    ASSERT_NE(game, nullptr);
    ASSERT_NE(drawTrail::Instance, nullptr);

    // A trail across an empty corner of the picture, and its glow beside it.
    const engine::Vector2 from{285, 570}, to{375, 570};
    // Measured 15 pixels off the line the trail will take, before it is drawn, since the glow is
    // judged as a gain over the background here.
    const int before = Bright({330, 585});
    Shot("glow-before");
    engine::InputInjector::Drag(from, to, 30);
    // Six frames more than the drag's count of 30; the later drags get a similar margin before
    // anything is checked.
    host.RunFrames(36);
    ASSERT_EQ(drawTrail::Instance->LiveTrails(), 1);
    EXPECT_GT(drawTrail::Instance->drawnTrails[0]->GetComponent<engine::TrailRenderer>()->positionCount(), 10);
    Shot("glow-trail");
    EXPECT_GE(Bright({330, 570}), 200) << "the trail itself";
    EXPECT_GT(Bright({330, 585}), before + 20) << "the glow around it";
    Tap("Color_7");
    engine::InputInjector::Drag({300, 200}, {560, 260}, 20);
    host.RunFrames(26);
    EXPECT_EQ(drawTrail::Instance->LiveTrails(), 2);
    Tap("UndoButton");
    host.RunFrames(2);
    EXPECT_EQ(drawTrail::Instance->LiveTrails(), 1);
    engine::InputInjector::Drag({320, 220}, {540, 300}, 20);
    host.RunFrames(26);

    // Stickers: six at most, the seventh only shows the limit.
    Tap("StickersTab");
    host.RunSeconds(0.5f);
    // Even turns tap the star and odd ones the heart, so the sixth tap (i = 5) is a heart and the
    // refused seventh a star.
    for (int i = 0; i < 7; ++i) {
        Tap(i % 2 ? "Sticker_Heart" : "Sticker_Star");
        if (i == 5) {
            Shot("glow-six");
            EXPECT_EQ(game->liveStickers().size(), 6u);
            ASSERT_TRUE(engine::FindEntity("MaxStickersPanel")) << "the sixth shows the limit";
            // The limit panel is closed here so that its second showing, after the seventh tap,
            // can be told from the first.
            Tap("NeonColoringCanvas/MaxStickersPanel/Box/OkButton");
        }
    }
    host.RunFrames(2);
    EXPECT_EQ(game->liveStickers().size(), 6u);
    // The static count is kept apart from the list of live stickers, so both are checked, here and
    // after deleting all.
    EXPECT_EQ(GameSceneController::m_currentStickers, 6);
    ASSERT_TRUE(engine::FindEntity("MaxStickersPanel")) << "the seventh shows the limit again";
    Tap("NeonColoringCanvas/MaxStickersPanel/Box/OkButton");
    Shot("glow-stickers");
    Tap("DeleteSticker");
    host.RunFrames(2);
    EXPECT_EQ(game->liveStickers().size(), 5u);
    Tap("DeleteAllStickers");
    host.RunFrames(2);
    EXPECT_EQ(game->liveStickers().size(), 0u);
    EXPECT_EQ(GameSceneController::m_currentStickers, 0);
    // The sticker's entity must be gone from the world as well, not just dropped from the list.
    EXPECT_EQ(engine::FindEntity("Star_1"), nullptr);

    // Completion: the whole picture again.
    Tap("ZoomButton");
    EXPECT_TRUE(game->zoomOn);
    engine::InputInjector::Drag({500, 400}, {560, 440}, 10);
    host.RunFrames(14);
    Tap("ZoomButton");
    EXPECT_FALSE(game->zoomOn);
    Tap("CompleteButton");
    host.RunSeconds(0.8f);
    // Checked after zooming and dragging, so the camera has to come back to the resting view's
    // centre and size; its depth stays at -10.
    const CameraView rest = game->RestingView();
    EXPECT_EQ(game->m_MainCamera->transform()->position(), engine::Vector3(rest.position.x, rest.position.y, -10));
    EXPECT_FLOAT_EQ(game->m_MainCamera->orthographicSize, rest.orthographicSize);
    Shot("glow-complete");

    // The camera: the picture in the gallery album.
    bool saved = false;
    // Subscribed before the tap so the event cannot be missed. The flag stays false if saving
    // fails or the event never comes.
    auto sub = GameSceneController::saveEnded.Add([&saved](bool ok) { saved = ok; });
    Tap("CameraButton");
    ASSERT_TRUE(Wait([game] { return !game->isSaving(); }, 6));
    sub.Remove();
    EXPECT_TRUE(saved);
    // Exactly one, because the home folder lies inside this test's fresh data folder and holds no
    // earlier pictures.
    EXPECT_EQ(PngsIn(engine::Paths::PicturesFolder() / GameSceneController::GalleryAlbum), 1u);

    Tap("BackButton");
    ASSERT_TRUE(SelectionReady());
    EXPECT_EQ(ActiveScene(), AppShell::NeonColoringSelectionScene::SceneName);
    EXPECT_FALSE(engine::Input::multiTouchEnabled) << "multi-touch as it was before the screen";
    // Ad requests that found no fill are left out of this count.
    EXPECT_EQ(AppErrors(log), 0u);
}
