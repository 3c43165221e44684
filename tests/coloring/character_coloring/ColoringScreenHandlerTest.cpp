// The character coloring screen in the whole app: small fixture pages listed as the templates of
// categories that ship none (Recent, ADs), opened as the selection screen opens them, colored
// with real taps.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/ExploreSceneHooks.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/ui/Alerts.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "content/scenes/TapToFillKit.h"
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

constexpr const char* Screen = "Scene5_ColoringGameScreen";
constexpr const char* PageKey = "TestPage";
constexpr const char* BlankKey = "TestBlank";  // a template with no coloring picture
constexpr int Pages = 2;

// Three regions side by side, framed and parted by dark lines.
engine::SpritePtr PageSprite() {
    constexpr int W = 480, H = 256;
    auto tex = engine::Texture2D::Create(W, H, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> px(size_t(W * H), engine::Color32{255, 255, 255, 255});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < 8 || x >= W - 8 || y < 8 || y >= H - 8 || x / 8 == 20 || x / 8 == 40)
                px[size_t(x + y * W)] = engine::Color32{20, 20, 20, 255};
    tex->SetPixels32(px);
    tex->Apply(false);
    return engine::Sprite::Create(tex, engine::Rect(0, 0, W, H), {0.5f, 0.5f}, 96);
}

class ColoringScreenTest : public ToolPanelFixture {
protected:
    void SetUp() override {
        ToolPanelFixture::SetUp();
        if (!frame) return;
        StartPrivately();
        // Listed before the facade resolves its labels on the next frame.
        engine::Templates::Register(PageKey, [](engine::Entity& root) {
            root.AddComponent<engine::SpriteRenderer>()->sprite = PageSprite();
            auto* page = root.AddComponent<Template::ColoringMultipleSprites>();
            page->UniqueId = PageKey;
            page->FillDuration = content::lab::FillSeconds;
            page->CurrentBrushData.BrushSize = content::lab::BrushSize;
            content::lab::UsePaintingArt(page->CurrentBrushData);
        });
        engine::Templates::Register(BlankKey, [](engine::Entity&) {});
        for (int i = 1; i <= Pages; ++i) List(engine::Str("Recent_", i, ".prefab"), PageKey);
        List("ADs_1.prefab", BlankKey);
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    }

    void List(const std::string& name, const std::string& key) {
        const fs::path file = data / ("template-" + name + ".txt");
        std::ofstream(file) << key;
        engine::AssetLocation loc;
        loc.address = "Assets/GamePrefabs/Coloring/" + name;
        loc.labels = {"GamePrefabs"};
        loc.kind = "Template";
        loc.file = file;
        engine::Catalog::Add(loc);
    }

    // As the selection screen opens a page.
    ColoringScreenHandler* Open(AppShell::Category category, int index) {
        AppShell::GameSelectionManager::ColoringSelectedCategory = category;
        AppShell::GameSelectionManager::ColoringStickerIndex = index;
        PluginManager::Instance->SwitchScene(Screen, true, 0.5f);
        // Past the banner's second, which moves the back button.
        host.RunSeconds(2);
        EXPECT_EQ(ActiveScene(), Screen);
        auto* screen = engine::FindFirst<ColoringScreenHandler>();
        EXPECT_GE(RunUntilDone([screen] { return screen && !screen->IsLoading() && Ready(screen); }, 10), 0);
        return screen;
    }
    static bool Ready(ColoringScreenHandler* s) { return !s->coloringManager() || s->coloringManager()->_loadComplete; }

    static engine::Color32 PlateColor(int i) {
        auto* script = Swatch("Colors", i)->GetComponent<ColoringGames::ColorPlateScript>();
        return engine::Color32(script->myColor);
    }
    static bool TouchBlocked() { return PluginManager::Instance->IsTouchEnabled(); }
    static fs::path PageFile(int index) {
        return engine::Paths::DataFolder() / "Thumbnails" / "Recent" / (std::to_string(index) + "_512.png");
    }
    // The colour of the part's texel farthest from the spot.
    static engine::Color32 FarCorner(const Template::PartsColoringBase& page, const Spot& s) {
        engine::PaintManager* pm = page.PaintManagers()[size_t(s.part)].get();
        const std::vector<uint8_t> mask = pm->layer()->ReadMask();
        const int w = pm->width();
        size_t far = 0;
        long best = -1;
        for (size_t i = 0; i < mask.size(); ++i) {
            const long dx = long(i % size_t(w)) - s.texel.x, dy = long(i / size_t(w)) - s.texel.y;
            if (mask[i] == 255 && dx * dx + dy * dy > best) best = dx * dx + dy * dy, far = i;
        }
        return pm->ReadPixels()[far];
    }
    void Back() {
        Tap(PluginManager::Instance->backButton().get());
        host.RunSeconds(2.5f);
    }
};

}  // namespace

// The road through the screen: the page is wired where the tools reach it, colored by bucket and
// brush with one undo, written before back returns, and colored again when it is opened again.
TEST_F(ColoringScreenTest, ColorsUndoesSavesOnBackAndResumes) {
    engine::LogCapture log;
    ColoringScreenHandler* screen = Open(AppShell::Category::Recent, 1);
    ASSERT_NE(screen, nullptr);
    Template::ColoringMultipleSprites* page = screen->coloringManager();
    ASSERT_NE(page, nullptr);
    engine::Entity* character = screen->characterObj();
    EXPECT_EQ(character->transform()->parent(), screen->transform());
    EXPECT_EQ(character->transform()->position(), engine::Vector3(-2, 0, 0));
    EXPECT_EQ(character->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(character->layer, engine::Layers::NameToLayer("Character"));
    EXPECT_EQ(engine::FindFirst<Template::ColoringGameManager>()->_coloringManger.at(0).get(), page);
    EXPECT_FALSE(TouchBlocked());
    ASSERT_EQ(page->PaintManagers().size(), 3u);
    Shot("coloring-screen");

    const Spot filled = SpotIn(*page);
    const Spot brushed = SpotIn(*page, {filled.part});
    const Spot undone = SpotIn(*page, {filled.part, brushed.part});
    ASSERT_GE(undone.part, 0);
    TapTool("Fill");
    TapSwatch(Swatch("Colors", 0));
    const engine::Color32 red = PlateColor(0), blue = PlateColor(3), white{255, 255, 255, 255};
    Tap(filled.screen);
    host.RunSeconds(1.5f);
    EXPECT_EQ(LayerAt(*page, filled), red);
    EXPECT_EQ(FarCorner(*page, filled), red) << "the fill reached the whole part of the page shown at twice its size";
    TapTool("Pencil");
    TapSwatch(Swatch("Colors", 3));
    for (const Spot* s : {&brushed, &undone}) {
        engine::InputInjector::Drag(s->screen, s->screen + engine::Vector2(3, 2), 6);
        host.RunFrames(10);
        EXPECT_EQ(LayerAt(*page, *s), blue);
    }
    Tap("UndoButton");
    EXPECT_EQ(LayerAt(*page, undone), white);
    EXPECT_EQ(LayerAt(*page, brushed), blue);
    Shot("coloring-screen-painted");


    // Readable at once, not over the frames that follow it: a read waits for the worker's write.
    screen->SaveCurrentCharacterState();
    std::vector<uint8_t> saved;
    EXPECT_TRUE(engine::ReadFile(PageFile(1), saved));
    // The selection screen's thumbnail, rendered at scale 3; the page is back at 2.
    EXPECT_NE(ColoringGames::PaintableScreenshot::Load("Thumbnails/Recent", "1", 256, 256), nullptr);
    if (const char* dir = std::getenv("ZORBEL_SHOT_DIR"))
        fs::copy_file(engine::Paths::DataFolder() / "Thumbnails" / "Recent" / "1.png", fs::path(dir) / "coloring-thumbnail.png",
                      fs::copy_options::overwrite_existing);
    EXPECT_EQ(character->transform()->localScale(), engine::Vector3(2, 2, 2));
    fs::remove(PageFile(1));
    Back();
    EXPECT_NE(ActiveScene(), Screen);
    EXPECT_TRUE(fs::exists(PageFile(1)));
    EXPECT_EQ(log.Count("Testing On back called in coloring scene and show Interstitial ad"), 1);

    screen = Open(AppShell::Category::Recent, 1);
    ASSERT_NE(screen, nullptr);
    page = screen->coloringManager();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(LayerAt(*page, filled), red) << "the colours came back from the file";
    EXPECT_EQ(LayerAt(*page, brushed), blue);
    EXPECT_EQ(LayerAt(*page, undone), white);
    EXPECT_EQ(AppErrors(log), 0u);
}

// A key that names no template, or a template without a coloring picture: touch comes back, the
// failure is logged, and back still leaves the screen.
TEST_F(ColoringScreenTest, PageThatDoesNotLoadLeavesTheScreenUsable) {
    struct Case { AppShell::Category category; int index; };
    for (const Case& c : {Case{AppShell::Category::Recent, 9}, Case{AppShell::Category::ADs, 1}}) {
        SCOPED_TRACE(c.index);
        engine::LogCapture log;
        ColoringScreenHandler* screen = Open(c.category, c.index);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->characterObj(), nullptr);
        EXPECT_EQ(screen->transform()->childCount(), 0);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_EQ(log.Count("ColoringScreenHandler: no coloring picture for " + screen->GetCharacterName()), 1);
        Back();
        EXPECT_NE(ActiveScene(), Screen);
    }
}

// Prev and next keep to the category's pages; the page leaving slides away from the button
// pressed and is gone once the new one is wired.
TEST_F(ColoringScreenTest, PrevAndNextStayWithinThePages) {
    struct Case { int start; bool next; int expect; };
    for (const Case& c : {Case{1, false, 1}, Case{1, true, 2}, Case{2, true, Pages}, Case{2, false, 1}}) {
        SCOPED_TRACE(engine::Str(c.start, c.next ? " next" : " prev"));
        ColoringScreenHandler* screen = Open(AppShell::Category::Recent, c.start);
        ASSERT_NE(screen, nullptr);
        engine::Ref<engine::Entity> old(screen->characterObj());
        ASSERT_TRUE(old);
        const float x0 = old->transform()->position().x;
        Tap(c.next ? "NextButton" : "PrevButton");
        // Left for prev, right for next; the old page moves the opposite way to make room.
        if (old) {
            EXPECT_EQ(old->transform()->position().x < x0, c.next);
        }
        EXPECT_GE(RunUntilDone([screen] { return !screen->IsLoading() && Ready(screen); }, 10), 0);
        host.RunSeconds(0.5f);
        EXPECT_FALSE(old);
        EXPECT_EQ(screen->characterIndex(), c.expect);
        EXPECT_EQ(screen->transform()->childCount(), 1);
        EXPECT_EQ(AppShell::GameSelectionManager::ColoringStickerIndex, c.expect);
        EXPECT_TRUE(fs::exists(PageFile(c.start))) << "the page left was saved";
        Back();
    }
}

// After next the new page colors with the tool the child had chosen and its colour or pattern:
// a bucket still fills the whole part, glitter still paints glitter.
TEST_F(ColoringScreenTest, ANewPageKeepsTheChosenToolAndColour) {
    struct Case { const char* tool; const char* palette; bool bucket; };
    for (const Case& c : {Case{"Fill", "Colors", true}, Case{"Glitter", "Glitters", false}}) {
        SCOPED_TRACE(c.tool);
        ColoringScreenHandler* screen = Open(AppShell::Category::Recent, 1);
        ASSERT_NE(screen, nullptr);
        TapTool(c.tool);
        TapSwatch(Swatch(c.palette, 2));
        const Template::BrushData chosen = screen->coloringManager()->CurrentBrushData;
        Tap("NextButton");
        EXPECT_GE(RunUntilDone([screen] { return !screen->IsLoading() && Ready(screen); }, 10), 0);
        Template::ColoringMultipleSprites* page = screen->coloringManager();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(screen->characterIndex(), 2);
        EXPECT_EQ(page->IsBucketColoring(), c.bucket);
        EXPECT_EQ(page->CurrentBrushData.BrushColor, chosen.BrushColor);
        EXPECT_EQ(page->CurrentBrushData.UsePattern, !c.bucket);
        EXPECT_TRUE(page->CurrentBrushData.PatternTexture == chosen.PatternTexture);
        if (c.bucket) {
            host.RunSeconds(0.5f);  // the page left has slid away
            const Spot s = SpotIn(*page);
            Tap(s.screen);
            host.RunSeconds(1.5f);
            EXPECT_EQ(FarCorner(*page, s), engine::Color32(chosen.BrushColor)) << "a fill, not a dab of the brush";
        }
        Back();
    }
}

// The banner comes a second after the screen opens, and never once the screen has gone.
TEST_F(ColoringScreenTest, BannerWaitsASecondAndGoesWithTheScreen) {
    constexpr const char* Shown = "Testing ADS :: Ads shown using BannerAdLoader";
    {
        engine::LogCapture log;
        Open(AppShell::Category::Recent, 1);
        host.RunSeconds(1);
        EXPECT_EQ(log.Count(Shown), 1);
        Back();
    }
    engine::LogCapture log;
    AppShell::GameSelectionManager::ColoringStickerIndex = 1;
    PluginManager::Instance->SwitchScene(Screen, true, 0.5f);
    const float opened = RunUntilDone([] {
        auto* s = engine::FindFirst<ColoringScreenHandler>();
        return s && !s->IsLoading() && !TouchBlocked();
    }, 5);
    ASSERT_GE(opened, 0);
    ASSERT_LT(opened, 0.9f);
    PluginManager::Instance->OnBack();
    host.RunSeconds(2);
    EXPECT_NE(ActiveScene(), Screen);
    EXPECT_EQ(log.Count(Shown), 0);
}

// The camera writes what the child sees into the album, without the controls, and puts back only
// what was showing; without permission it asks for the settings and writes nothing.
TEST_F(ColoringScreenTest, CameraSavesThePictureWithoutTheControls) {
    struct Case { const char* permission; bool written; };
    for (const Case& c : {Case{"granted", true}, Case{"denied", false}}) {
        SCOPED_TRACE(c.permission);
        engine::Settings::Set("gallery.permission", c.permission);
        engine::LogCapture log;
        ColoringScreenHandler* screen = Open(AppShell::Category::Recent, 1);
        ASSERT_NE(screen, nullptr);
        engine::Entity* picker = nullptr;
        for (engine::Entity* e : engine::World::AllEntities())
            if (e->name() == "ColorPicker") picker = e;
        ASSERT_NE(picker, nullptr);
        ASSERT_FALSE(picker->activeSelf());
        const fs::path album = engine::Paths::PicturesFolder() / "ZuzaviVtickerColoring";
        fs::remove_all(album);

        engine::Entity* camera = engine::FindEntity("CameraButton");
        ASSERT_NE(camera, nullptr);
        screen->SaveToGallery();
        if (c.written) {
            EXPECT_FALSE(camera->activeSelf()) << "hidden until the frame is read";
        }
        if (c.written) screen->SaveToGallery();  // a second press while the first capture runs
        host.RunFrames(4);
        int files = 0;
        if (fs::exists(album))
            for (const auto& f : fs::directory_iterator(album)) files += f.path().extension() == ".png";
        EXPECT_EQ(files, c.written ? 1 : 0);
        EXPECT_TRUE(camera->activeSelf());
        EXPECT_TRUE(PluginManager::Instance->backButton()->entity()->activeSelf());
        EXPECT_FALSE(picker->activeSelf()) << "a closed panel stays closed";
        EXPECT_EQ(engine::device::Alerts::OpenCount(), c.written ? 0 : 1);
        EXPECT_EQ(log.Count("Media save result: True"), c.written ? 1 : 0);
        if (!c.written) {
            ColoringScreenHandler::OnAlertButton(0);
            EXPECT_EQ(log.Count("the app's settings page would open here"), 1);
        }
        Back();
    }
}

// Until the sticker scene ships, its button answers as an unknown scene does: one logged error,
// the screen stays and stays touchable, and the child's picture is saved.
TEST_F(ColoringScreenTest, StickerButtonKeepsThePictureWhileItsSceneIsMissing) {
    ColoringScreenHandler* screen = Open(AppShell::Category::Recent, 2);
    ASSERT_NE(screen, nullptr);
    engine::LogCapture log;
    Tap("StickerButton");
    host.RunSeconds(1.5f);
    EXPECT_EQ(log.Count("SceneHandler: there is no scene named 'Scene6_ExploreGameScreen'"), 1);
    EXPECT_EQ(ActiveScene(), Screen);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_FALSE(ColoringScreenHandler::openDecorationFromColoring);
    EXPECT_TRUE(fs::exists(PageFile(2)));
    Back();
    EXPECT_NE(ActiveScene(), Screen);
}

// Opened from the sticker scene, back and completion tell the sticker scene the child comes from a
// coloring; completion then plays no confetti and the screen stays. Opened from a selection
// screen, neither tells it, and completion plays the confetti.
TEST_F(ColoringScreenTest, ComingFromTheStickerSceneIsToldOnTheWayBack) {
    struct Case { const char* source; bool fromStickers; };
    for (const Case& c : {Case{"Scene6_ExploreGameScreen", true}, Case{"Scene3_ColoringSelectionScreen", false}}) {
        SCOPED_TRACE(c.source);
        AppShell::GameSelectionManager::SourceScene = c.source;
        AppShell::ExploreSceneHooks::FromColoringScene = false;
        ColoringScreenHandler* screen = Open(AppShell::Category::Recent, 1);
        ASSERT_NE(screen, nullptr);
        engine::LogCapture log;
        screen->OnDrawingComplete();
        host.RunFrames(2);
        EXPECT_EQ(AppShell::ExploreSceneHooks::FromColoringScene, c.fromStickers);
        EXPECT_EQ(log.Count("Testing On back called in coloring scene and show Interstitial ad"), c.fromStickers ? 1 : 0);
        bool confetti = false;
        for (const auto& p : screen->confettiList) confetti = confetti || (p && p->isPlaying());
        EXPECT_EQ(confetti, !c.fromStickers);
        EXPECT_EQ(ActiveScene(), Screen);
        AppShell::ExploreSceneHooks::FromColoringScene = false;
        Back();
        EXPECT_EQ(AppShell::ExploreSceneHooks::FromColoringScene, c.fromStickers);
    }
}

// At every window shape the page keeps left of the tool panel, and no control of the screen sits
// on another or on the page.
class ColoringScreenShapeTest : public ToolPanelFixture, public ::testing::WithParamInterface<engine::Vector2Int> {};

TEST_P(ColoringScreenShapeTest, ControlsKeepClearOfEachOtherAndOfThePage) {
    if (!frame) return;
    const engine::Vector2Int shape = GetParam();
    frame = engine::RenderTexture::Make(shape.x, shape.y, 24);
    frame->Create();
    engine::Graphics::SetWindowTarget(frame.get());
    SetEnv("HOME", (data / "home").string());
    Start(shape.x, shape.y);
    if (!engine::Catalog::Find("Assets/Prefabs/Coloring/Fairy_2.prefab")) GTEST_SKIP() << "the baked content has no pages";
    host.RunSeconds(7);
    AppShell::GameSelectionManager::ColoringSelectedCategory = AppShell::Category::Fairy;
    AppShell::GameSelectionManager::ColoringStickerIndex = 2;
    PluginManager::Instance->SwitchScene(Screen, true, 0.5f);
    host.RunSeconds(2.5f);
    auto* screen = engine::FindFirst<ColoringScreenHandler>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(RunUntilDone([screen] { return !screen->IsLoading() && screen->coloringManager(); }, 10), 0);
    Shot(engine::Str("coloring-screen-", shape.x, "x", shape.y));

    struct Box { std::string name; engine::Rect r; };
    auto rectOf = [](const std::string& name) {
        engine::Entity* e = engine::FindEntity(name);
        EXPECT_NE(e, nullptr) << name;
        engine::Vector3 c[4];
        if (e) static_cast<engine::RectTransform*>(e->transform())->GetWorldCorners(c);
        return Box{name, engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y)};
    };
    const engine::Bounds b = screen->coloringManager()->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Vector3 lo = engine::Camera::main()->WorldToScreenPoint(b.min());
    const engine::Vector3 hi = engine::Camera::main()->WorldToScreenPoint(b.max());
    const Box page{"page", engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y)};
    const Box board = rectOf("ToolBoard");
    EXPECT_LT(page.r.xMax(), board.r.xMin()) << "the page runs under the panel";
    std::vector<Box> boxes{page, board};
    for (const char* name : {"PaletteStrip", "BackButton", "CameraButton", "CompleteButton", "StickerButton", "PrevButton",
                             "NextButton"})
        boxes.push_back(rectOf(name));
    for (size_t i = 0; i < boxes.size(); ++i) {
        const engine::Rect& r = boxes[i].r;
        EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= shape.x && r.yMax() <= shape.y)
            << boxes[i].name << " leaves the window";
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(r.Overlaps(boxes[j].r)) << boxes[i].name << " overlaps " << boxes[j].name;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ColoringScreenShapeTest,
                         ::testing::Values(engine::Vector2Int{1024, 768}, engine::Vector2Int{1280, 720},
                                           engine::Vector2Int{800, 1280}, engine::Vector2Int{1920, 1080}));
