// The glow drawing screen in the whole app, entered as the glow selection enters it: its road
// back, multi-touch, a picture that does not load, the gallery save, the stickers, undo and the
// completion glide.
#include <gtest/gtest.h>
#include <set>
#include <filesystem>
#include <fstream>
#include <string>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/NeonCategoryButtonHandler.h"
#include "app/screens/NeonColoringSelectionScene.h"
#include "coloring/glow/DeleteSticker.h"
#include "coloring/glow/GameSceneController.h"
#include "coloring/glow/NeonSceneHandler.h"
#include "coloring/glow/StickerHandler.h"
#include "coloring/glow/drawTrail.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace fs = std::filesystem;
using ColoringGames::CameraView;
using ColoringGames::GameSceneController;
using ColoringGames::NeonSceneHandler;
using ColoringGames::drawTrail;
using VazeDuzOzadiv::PluginManager;

namespace {

// Serves twice: Open() visits this scene on the way in, and the tests compare ActiveScene() with
// it after going back.
constexpr const char* Selection = "Scene10_NeonColoringSelection";

// Starts every test on the home screen of a running app. When the base fixture has no frame, SetUp
// returns before the app is started, so each test has to begin with its own check of frame and
// skip.
class GlowScreenTest : public ShippedAppFixture {
protected:
    void SetUp() override {
        ShippedAppFixture::SetUp();
        if (!frame) return;
        StartPrivately();
        // Time for the start-up to reach the home screen. The assertion after it stops a test at
        // once if the app is anywhere else.
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    }
    // The way the selection screen opens the drawing: the selection first, so back has a road.
    GameSceneController* Open(const std::string& page) {
        // The selection is left to settle for 3 s before the page key is set and the drawing scene
        // asked for. The key has to be in singleGameName before that second switch, because the
        // drawing screen is told of its page in no other way here.
        PluginManager::Instance->SwitchScene(Selection, true, 0.5f);
        host.RunSeconds(3);
        AppShell::GameSelectionManager::singleGameName = page;
        PluginManager::Instance->SwitchScene(GameSceneController::SceneName, true, 0.5f);
        // Instance is tested first so that isLoaded() is not called on null while the scene is
        // still coming up. A timeout is only an EXPECT failure and returns nullptr, hence the
        // ASSERT_NE in the callers.
        const bool ready = Wait([] { return GameSceneController::Instance && GameSceneController::Instance->isLoaded() && Touchable(); }, 10);
        EXPECT_TRUE(ready) << "the screen never became touchable";
        // Touchable comes before the panels are at rest. Tests read panel positions and tap
        // buttons straight after Open(), so the entry movement is given time to end.
        host.RunSeconds(1.8f);
        return ready ? GameSceneController::Instance : nullptr;
    }
    // Injected input takes effect only as the app steps, so the frames run here outnumber the
    // drag's 12. A caller can count trails as soon as this returns.
    void Draw(engine::Vector2 from, engine::Vector2 to) {
        engine::InputInjector::Drag(from, to, 12);
        host.RunFrames(16);
    }
    static size_t Count(const std::vector<engine::Ref<engine::Entity>>& list) { return list.size(); }
};

// Both roads run in the same app, so the second case enters from the selection the first one
// landed on. Each case has its own log capture, which keeps one road's errors out of the other's
// count.
TEST_F(GlowScreenTest, BackTheBackKeyAndEscapeGoThroughTheSharedStack) {
    if (!frame) GTEST_SKIP();
    struct Case { const char* how; bool key; };
    for (const Case& c : std::vector<Case>{{"back button", false}, {"back key (Escape)", true}}) {
        SCOPED_TRACE(c.how);
        engine::LogCapture log;
        ASSERT_NE(Open("GlowAnimal_2"), nullptr);
        EXPECT_TRUE(NeonSceneHandler::GlowActive()) << "the scene's own glow";
        if (c.key) engine::InputInjector::Press(engine::BackKey);
        else Tap("BackButton");
        host.RunSeconds(3);
        EXPECT_EQ(ActiveScene(), Selection);
        // Landing on the right scene is not enough: a back step that asked for an empty scene name
        // would leave this message in the log.
        EXPECT_FALSE(log.Contains("there is no scene named ''"));
        EXPECT_EQ(AppErrors(log), 0u);
    }
}

// Two starting values are needed. From false, the check while drawing shows that the screen turns
// multi-touch on; from true, the check after it shows that the old value is put back and not
// simply cleared to false.
TEST_F(GlowScreenTest, MultiTouchIsOnWhileDrawingAndAsItWasAfter) {
    if (!frame) GTEST_SKIP();
    for (bool before : {false, true}) {
        SCOPED_TRACE(before);
        // Set before Open(), since the value found on entry is the one expected back after
        // leaving.
        engine::Input::multiTouchEnabled = before;
        ASSERT_NE(Open("GlowFood_4"), nullptr);
        EXPECT_TRUE(engine::Input::multiTouchEnabled);
        Tap("BackButton");
        host.RunSeconds(3);
        ASSERT_EQ(ActiveScene(), Selection);
        EXPECT_EQ(engine::Input::multiTouchEnabled, before);
    }
}

TEST_F(GlowScreenTest, APictureThatDoesNotLoadLeavesTheScreenUsable) {
    if (!frame) GTEST_SKIP();
    // Capturing starts before Open() because the missing picture is reported while the screen
    // loads.
    engine::LogCapture log;
    GameSceneController* game = Open("GlowNowhere_1");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Contains("no glow picture for GlowNowhere_1"));
    EXPECT_FLOAT_EQ(game->TopPanel->anchoredPosition().y, -125) << "the panels came in";
    // One drag across the picture area must leave exactly one trail, even with no picture behind
    // it.
    Draw({400, 380}, {600, 380});
    EXPECT_EQ(drawTrail::Instance->LiveTrails(), 1) << "the screen still draws";
}

TEST_F(GlowScreenTest, TheCameraSoundsAndFlashesOnlyForAPictureThatReachedTheGallery) {
    if (!frame) GTEST_SKIP();
    // With the clock held at 9:05:07 the saved file has a known name, Screenshot957.png. The fixed
    // time applies to both cases and is dropped at the end of the test.
    engine::Clock::SetFixed(2026, 12, 31, 9, 5, 7);
    struct Case { const char* what; bool writable; };
    for (const Case& c : std::vector<Case>{{"saved", true}, {"the gallery cannot write", false}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own home folder, so the file written by the successful save cannot be
        // mistaken for one from the failing case.
        const fs::path home = data / (std::string("home-") + (c.writable ? "ok" : "file"));
        fs::create_directories(home);
        // A plain file named Pictures takes the place of the folder, so no album can be created
        // below it and the save has to fail.
        if (!c.writable) std::ofstream(home / "Pictures") << "not a folder";
        // HOME must be set before PicturesFolder() is asked, and before the save, so that both
        // lead into the test's own data folder.
        SetEnv("HOME", home.string());
        const fs::path pictures = engine::Paths::PicturesFolder();
        GameSceneController* game = Open("GlowWinter_3");
        ASSERT_NE(game, nullptr);
        bool ended = false, saved = false, sounded = false, flashed = false;
        // Sound and flash are sampled inside the event because both are short; by the time Wait()
        // returns they could already be over. The lambda holds references to this iteration's
        // locals, so it is removed before they go out of scope.
        auto sub = GameSceneController::saveEnded.Add([&](bool ok) {
            ended = true;
            saved = ok;
            sounded = game->cameraSound->isPlaying();
            flashed = game->Flash->entity()->activeSelf();
        });
        Tap("CameraButton");
        ASSERT_TRUE(Wait([&] { return ended; }, 5));
        sub.Remove();
        EXPECT_EQ(saved, c.writable);
        EXPECT_EQ(sounded, c.writable);
        EXPECT_EQ(flashed, c.writable);
        if (c.writable) {
            // The title is the file name alone: no folder of the app's data in it.
            const fs::path album = pictures / GameSceneController::GalleryAlbum;
            ASSERT_TRUE(fs::exists(album / "Screenshot957.png"));
            // Exactly one entry in the album: a second file or a nested folder would show here.
            EXPECT_EQ(std::distance(fs::directory_iterator(album), fs::directory_iterator()), 1);
        }
        // saveEnded can arrive while the screen is still busy putting itself back, so the trace
        // image is checked only once isSaving() has turned false.
        ASSERT_TRUE(Wait([game] { return !game->isSaving(); }, 5));
        EXPECT_TRUE(game->m_TraceImage->activeSelf()) << "drawing again after the save";
        Tap("BackButton");
        host.RunSeconds(3);
    }
    engine::Clock::SetSource(nullptr);
}

// Follows three counts that must agree: the handlers found in the scene, the controller's list and
// the static counter. Traced: 3 added, 1 deleted leaves 2, then 6 more are asked for but only 4
// fit, which gives 6 and brings up the maximum panel.
TEST_F(GlowScreenTest, OneListOfLiveStickersBoundsAndClearsWhatIsOnScreen) {
    if (!frame) GTEST_SKIP();
    GameSceneController* game = Open("GlowFairy_5");
    ASSERT_NE(game, nullptr);
    // Counts the handlers that exist in the scene, independently of the controller's own
    // bookkeeping, so a sticker dropped from the list but left on screen is noticed.
    auto onScreen = [] { return engine::FindAll<_NeonColoring::Scripts::StickerHandler>().size(); };
    for (int i = 0; i < 3; ++i) game->addSticker("Star");
    host.RunFrames(2);
    // The middle one pressed, then taken off by the delete icon.
    DeleteSticker::Instance->m_CurrentSticker = game->liveStickers()[1];
    // Press() works on m_CurrentSticker, set just above in place of a touch. Taking the middle one
    // shows that removal is not tied to either end of the list.
    DeleteSticker::Instance->Press();
    host.RunFrames(2);
    EXPECT_EQ(onScreen(), 2u);
    EXPECT_EQ(GameSceneController::m_currentStickers, 2);
    for (int i = 0; i < 6; ++i) game->addSticker("Heart");
    host.RunFrames(2);
    EXPECT_EQ(onScreen(), 6u) << "six at most, whatever was deleted before";
    EXPECT_EQ(Count(game->liveStickers()), 6u);
    EXPECT_EQ(GameSceneController::m_currentStickers, 6);
    EXPECT_TRUE(game->maxStickers_Panel->activeSelf());
    // A set keeps distinct heights only, so a size above 1 means that at least two stickers differ
    // in y.
    std::set<float> rows;  // new stickers scatter over the picture, not along one line
    for (const auto& s : game->liveStickers()) rows.insert(s->transform()->position().y);
    EXPECT_GT(rows.size(), 1u);
    game->DeleteStickers();
    host.RunFrames(2);
    EXPECT_EQ(onScreen(), 0u) << "delete-all leaves none behind";
    EXPECT_EQ(GameSceneController::m_currentStickers, 0);
    // Nothing left to take: the icon only sounds.
    DeleteSticker::Instance->Press();
    // The counter stays at 0 and does not go below it when the icon is pressed with no sticker
    // left.
    EXPECT_EQ(GameSceneController::m_currentStickers, 0);
}

// Four trails and four counted clicks: the first two share a frame and take one trail together (4
// to 3), the next two have a frame each (3 to 2 to 1).
TEST_F(GlowScreenTest, UndoTakesTheNewestTrailOnePerClick) {
    if (!frame) GTEST_SKIP();
    ASSERT_NE(Open("GlowFlower_1"), nullptr);
    drawTrail* trail = drawTrail::Instance;
    trail->UndoTrail();  // nothing to undo: only the click
    // Four parallel strokes at heights 300, 330, 360 and 390, drawn one after another so that each
    // is a trail of its own.
    for (int i = 0; i < 4; ++i) Draw({380, 300.0f + 30 * i}, {600, 300.0f + 30 * i});
    ASSERT_EQ(trail->LiveTrails(), 4);
    // The reference tests false once its entity is destroyed, so keeping it from the start shows
    // at the end which trail survived, not just how many.
    const engine::Ref<engine::Entity> oldest = trail->drawnTrails[0];
    trail->UndoTrail();
    trail->UndoTrail();  // the same frame: the first one's trail still exists until the frame ends
    host.RunFrames(1);
    EXPECT_EQ(trail->LiveTrails(), 3);
    trail->UndoTrail();
    host.RunFrames(1);
    trail->UndoTrail();
    host.RunFrames(1);
    EXPECT_EQ(trail->LiveTrails(), 1);
    EXPECT_TRUE(oldest) << "the oldest trail is the one left";
}

// The sound marks the moment of landing, so its delay measures the glide: 0.5 s from a moved and
// zoomed view, none when the camera is already at rest.
TEST_F(GlowScreenTest, TheCompletionGlideLandsOnTheWholePictureThenSounds) {
    if (!frame) GTEST_SKIP();
    struct Case { bool atRest; float seconds; };  // from a zoomed, moved view it glides; from the rest it is there
    for (const Case& c : std::vector<Case>{{false, 0.5f}, {true, 0}}) {
        SCOPED_TRACE(c.atRest);
        GameSceneController* game = Open("GlowVehicles_2");
        ASSERT_NE(game, nullptr);
        engine::Camera* cam = game->m_MainCamera.get();
        const CameraView rest = game->RestingView();
        // The resting view gives x and y only; the camera stays at z -10, and the comparison below
        // is exact on all three.
        const engine::Vector3 restAt{rest.position.x, rest.position.y, -10};
        cam->transform()->SetPosition(c.atRest ? restAt : engine::Vector3(1, 2, -10));
        cam->orthographicSize = c.atRest ? rest.orthographicSize : rest.orthographicSize * 0.6f;
        drawTrail::Instance->AfterComplete();
        const float start = engine::Time::time;
        ASSERT_TRUE(Wait([trail = drawTrail::Instance] { return trail->audioSource->isPlaying(); }, 2));
        EXPECT_NEAR(engine::Time::time - start, c.seconds, 0.05f);
        EXPECT_EQ(cam->transform()->position(), restAt);
        EXPECT_FLOAT_EQ(cam->orthographicSize, rest.orthographicSize);
        // The first sound has to be over before the next wait, otherwise that wait would end at
        // once on the same playback. The repeat is then due at 5.5 s after a glide and at 5 s from
        // rest.
        host.RunSeconds(1);
        ASSERT_FALSE(drawTrail::Instance->audioSource->isPlaying());
        ASSERT_TRUE(Wait([] { return drawTrail::Instance->audioSource->isPlaying(); }, 5));
        EXPECT_NEAR(engine::Time::time - start, c.seconds + 5, 0.1f) << "and again 5 s later";
        Tap("BackButton");
        host.RunSeconds(3);
    }
}

// The window pixels a world rect covers through the camera.
engine::Rect OnWindow(const engine::Camera& cam, const engine::Rect& world) {
    // Two opposite corners are enough because the view is not rotated: the world rect stays an
    // upright rect on the window.
    const engine::Vector3 a = cam.WorldToScreenPoint({world.xMin(), world.yMin(), 0});
    const engine::Vector3 b = cam.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
}

// Corners 0 and 2 lie diagonally opposite. Taking the smaller and larger of each coordinate gives
// a proper rect even if a negative scale swaps them.
engine::Rect PixelsOf(const engine::RectTransform* rt) {
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y));
}

// Every picture of the top row and the tool panel as it is on the window now.
std::vector<engine::Rect> FurnitureOnWindow(GameSceneController* game) {
    // Only what can be seen counts: inactive images and fully transparent ones are left out, so an
    // invisible touch area does not shrink the room for the trace.
    std::vector<engine::Rect> out;
    for (engine::RectTransform* panel : {game->TopPanel.get(), game->LowerPanel.get()})
        for (engine::Image* img : panel->entity()->GetComponentsInChildren<engine::Image>())
            if (img->isActiveAndEnabled() && img->color.a > 0)
                out.push_back(PixelsOf(static_cast<engine::RectTransform*>(img->transform())));
    return out;
}

// The trace area is seen whole, over none of the furniture, and as large as the room beside it
// allows: across one way it reaches the room's edges but for a small margin.
void ExpectTraceSeenClear(GameSceneController* game, int w, int h) {
    // Pixel positions are taken from the live camera, so the check holds for whatever view is
    // current, at rest or after a glide.
    const engine::Camera& cam = *game->m_MainCamera;
    const engine::Rect r = OnWindow(cam, game->TraceArea());
    const std::string at = "trace at " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " +
                           std::to_string(r.width) + "x" + std::to_string(r.height);
    EXPECT_GE(r.xMin(), 0) << at;
    EXPECT_GE(r.yMin(), 0) << at;
    EXPECT_LE(r.xMax(), w) << at;
    EXPECT_LE(r.yMax(), h) << at;
    // The room starts as the whole window and shrinks as furniture is met.
    float right = float(w), top = float(h);  // the room's edges: the panel's left, the row's bottom
    for (const engine::Rect& f : FurnitureOnWindow(game)) {
        EXPECT_FALSE(f.Overlaps(r)) << at << " under furniture at " << f.x << "," << f.y << " " << f.width << "x" << f.height;
        // A piece limits the right edge only if it shares some height with the trace and lies
        // wholly to its right. In a window 1024 wide, a button beside the trace that begins at x
        // 900 brings the edge to 900; one above the trace does not.
        if (f.yMin() < r.yMax() && f.yMax() > r.yMin() && f.xMin() >= r.xMax()) right = std::min(right, f.xMin());
        // The same rule turned by a quarter: a piece must share some width with the trace and lie
        // wholly above it.
        if (f.xMin() < r.xMax() && f.xMax() > r.xMin() && f.yMin() >= r.yMax()) top = std::min(top, f.yMin());
    }
    // The margin allowed follows the shorter side: about 23 pixels in a 1024x768 window.
    const float slack = 0.03f * float(std::min(w, h));
    const bool fillsAcross = r.xMin() < slack && right - r.xMax() < slack;
    const bool fillsUp = r.yMin() < slack && top - r.yMax() < slack;
    // One direction is enough. The trace area keeps its proportions, so it usually meets the
    // room's edges one way and has space left the other.
    EXPECT_TRUE(fillsAcross || fillsUp) << at << " in room " << right << "x" << top;
}

struct WindowShape {
    int w, h;
};
// Three wide shapes, then two tall ones. The order matters: the resize test takes its resting view
// at the last entry and later returns to that entry to compare.
const WindowShape WindowShapes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {768, 1024}, {800, 1280}};

TEST_F(GlowScreenTest, TheTraceAreaRestsWholeBesideTheFurnitureAtEveryWindowShape) {
    if (!frame) GTEST_SKIP();
    for (const WindowShape& s : WindowShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // The app is shut down and started anew for each shape, so this covers the fit made on
        // entry; refitting a running screen is tested separately.
        host.Shutdown();
        ResizeWindow(s.w, s.h);
        Start(s.w, s.h);
        host.RunSeconds(7);
        GameSceneController* game = Open("GlowAnimal_1");
        ASSERT_NE(game, nullptr);
        Shot("glow-rest-" + std::to_string(s.w) + "x" + std::to_string(s.h));
        ExpectTraceSeenClear(game, s.w, s.h);

        engine::Camera* cam = game->m_MainCamera.get();
        // Without this the camera would already be at rest, the sound would come at once and the
        // 0.5 s check would fail.
        cam->orthographicSize *= 0.5f;  // zoomed in first: the glide has a way to go
        drawTrail::Instance->AfterComplete();
        const float start = engine::Time::time;
        ASSERT_TRUE(Wait([] { return drawTrail::Instance->audioSource->isPlaying(); }, 2));
        EXPECT_NEAR(engine::Time::time - start, 0.5f, 0.05f) << "it glides";
        Shot("glow-complete-" + std::to_string(s.w) + "x" + std::to_string(s.h));
        ExpectTraceSeenClear(game, s.w, s.h);
    }
}

// A resized window moves the resting view by the next frames; the zoom pinches and pans about it
// and never past it, and the gallery save comes back to it.
TEST_F(GlowScreenTest, AResizedWindowRefitsTheRestThatZoomAndSaveReturnTo) {
    if (!frame) GTEST_SKIP();
    // The save near the end writes to the gallery, so HOME is pointed into the test's data folder
    // first.
    SetEnv("HOME", (data / "home").string());
    GameSceneController* game = Open("GlowFlower_2");
    ASSERT_NE(game, nullptr);
    engine::Camera* cam = game->m_MainCamera.get();
    for (const WindowShape& s : WindowShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ResizeWindow(s.w, s.h);
        host.RunFrames(2);
        ExpectTraceSeenClear(game, s.w, s.h);
    }
    // Belongs to the last shape, 800x1280. The comparisons further down are valid only while the
    // window has that shape.
    const ColoringGames::CameraView rest = game->RestingView();
    Tap("ZoomButton");
    ASSERT_TRUE(game->zoomOn);
    // Far more than the range allows, so the result is the limit itself: 0.32 of the resting size,
    // for example 1.6 for a rest of 5.
    game->zoom->ZoomBy(100);
    EXPECT_FLOAT_EQ(cam->orthographicSize, rest.orthographicSize * 1.6f / 5) << "in as far as it goes";
    // Each axis is dragged one way and then farther the other way, so the view crosses the middle
    // and is pushed towards both limits.
    for (engine::Vector2 d : {engine::Vector2{300, 0}, engine::Vector2{-600, 0}, engine::Vector2{0, 500}, engine::Vector2{0, -900}}) {
        engine::InputInjector::Drag({400, 600}, engine::Vector2{400, 600} + d, 10);
        host.RunFrames(14);
        const engine::Vector3 p = cam->transform()->position();
        EXPECT_LT(std::abs(p.x - rest.position.x), game->zoom->panLimitX) << "panned about the rest";
        EXPECT_LT(std::abs(p.y - rest.position.y), game->zoom->panLimitY);
    }
    // Guards the loop above, whose limits a camera that did not move at all would also satisfy.
    EXPECT_NE(cam->transform()->position(), engine::Vector3(rest.position.x, rest.position.y, -10)) << "it did pan";
    // Panned to a side, then turned while zoomed: still zoomed, and it pans about the new rest.
    cam->transform()->SetPosition({rest.position.x - 0.9f * game->zoom->panLimitX, rest.position.y, -10});
    // From tall to wide with the view close to its left limit, where a pan range still centred on
    // the old rest would show.
    ResizeWindow(1920, 1080);
    host.RunFrames(2);
    const ColoringGames::CameraView turned = game->RestingView();
    // Smaller than the new resting size means that the zoom survived the turn and was not reset by
    // the refit.
    EXPECT_LT(cam->orthographicSize, turned.orthographicSize);
    const engine::Vector3 before = cam->transform()->position();
    engine::InputInjector::Drag({900, 500}, {960, 540}, 10);
    host.RunFrames(14);
    EXPECT_NE(cam->transform()->position(), before) << "it pans after the turn";
    const WindowShape& last = WindowShapes[std::size(WindowShapes) - 1];
    // Back to the shape that rest was taken at, so its size and position can be compared again.
    ResizeWindow(last.w, last.h);
    host.RunFrames(2);
    game->zoom->ZoomBy(-100);
    EXPECT_FLOAT_EQ(cam->orthographicSize, rest.orthographicSize) << "out no farther than the rest";
    // Zoom is switched off before the save, and the camera must then be found at the resting view,
    // not at the last panned one.
    Tap("ZoomButton");
    ASSERT_FALSE(game->zoomOn);

    Tap("CameraButton");
    ASSERT_TRUE(Wait([game] { return !game->isSaving(); }, 6));
    host.RunSeconds(0.5f);
    EXPECT_EQ(cam->transform()->position(), engine::Vector3(rest.position.x, rest.position.y, -10));
    EXPECT_FLOAT_EQ(cam->orthographicSize, rest.orthographicSize);
    ExpectTraceSeenClear(game, WindowShapes[std::size(WindowShapes) - 1].w, WindowShapes[std::size(WindowShapes) - 1].h);
}

// Needs no running app, so it is a plain TEST. The parts are joined unpadded: 23:59:00 gives
// 23590, and midnight gives 000.
TEST(GlowScreenshotName, HourMinuteSecondWithoutLeadingZeros) {
    struct Case { int h, m, s; const char* name; };
    for (const Case& c : std::vector<Case>{{9, 5, 7, "Screenshot957.png"}, {23, 59, 0, "Screenshot23590.png"}, {0, 0, 0, "Screenshot000.png"}})
        EXPECT_EQ(GameSceneController::ScreenshotName(c.h, c.m, c.s), c.name);
}

}  // namespace

namespace {

// The glow selection: lit tabs, a page's key, and the saved tab forgotten by ResetLastPosition.
TEST_F(GlowScreenTest, TheSelectionLightsItsTabAndOpensThePageByItsKey) {
    if (!frame) GTEST_SKIP();
    using AppShell::NeonColoringSelectionScene;
    // Looks the scene object up afresh on each call, since every visit may bring a new one. The
    // null check covers the time before it exists.
    auto built = [] {
        auto* s = engine::FindFirst<NeonColoringSelectionScene>();
        return s && s->isBuilt() && Touchable();
    };
    PluginManager::Instance->SwitchScene(Selection, true, 0.5f);
    ASSERT_TRUE(Wait(built, 12));
    host.RunSeconds(1);
    // Used only until the card is clicked; after the return from the drawing the object is looked
    // up again.
    auto* screen = engine::FindFirst<NeonColoringSelectionScene>();
    // Returns the indexes of the tabs with an opaque white background. The others must be the same
    // white at zero alpha, so a tab caught halfway between the two fails.
    auto lit = [screen] {
        std::vector<int> on;
        for (size_t i = 0; i < screen->thumbnailButtons.size(); ++i) {
            auto* tab = dynamic_cast<AppShell::NeonCategoryButtonHandler*>(screen->thumbnailButtons[i].get());
            const engine::Color c = tab->buttonBG->color;
            if (c == engine::Color(1, 1, 1, 1)) on.push_back(int(i));
            else EXPECT_EQ(c, engine::Color(1, 1, 1, 0)) << "tab " << i;
        }
        return on;
    };
    EXPECT_EQ(lit(), std::vector<int>{0});
    EXPECT_EQ(screen->currentSelectedCategory(), AppShell::Category::GlowAnimal);

    const int last = int(screen->thumbnailButtons.size()) - 1;
    screen->categorySnapView->GoToPage(last);
    host.RunSeconds(1);
    EXPECT_EQ(lit(), std::vector<int>{last});
    ASSERT_EQ(screen->currentSelectedCategory(), AppShell::Category::GlowZorbelPoses);
    // The click is raised on the button itself, because a tap would need the card to be inside the
    // window.
    ButtonNamed("Page_20")->onClick.Raise();  // the last card, far along the row
    host.RunFrames(2);
    EXPECT_EQ(AppShell::GameSelectionManager::singleGameName, "GlowZorbelPoses_20");
    // SourceScene is the road back: the tap on BackButton further down relies on it to return
    // here.
    EXPECT_EQ(AppShell::GameSelectionManager::SourceScene, Selection);
    // A static member, so the tab outlives the scene object and can be restored when the selection
    // is built again.
    EXPECT_EQ(NeonColoringSelectionScene::_neonTopScrollLastIndex, last);
    ASSERT_TRUE(Wait([] { return GameSceneController::Instance && GameSceneController::Instance->isLoaded(); }, 10));
    EXPECT_EQ(ActiveScene(), GameSceneController::SceneName);
    EXPECT_TRUE(GameSceneController::Instance->GetComponent<engine::SpriteRenderer>()->sprite) << "its picture";

    // Back keeps the tab; after ResetLastPosition the next visit starts at the first one.
    host.RunSeconds(2);
    Tap("BackButton");
    ASSERT_TRUE(Wait(built, 12));
    EXPECT_EQ(engine::FindFirst<NeonColoringSelectionScene>()->categorySnapView->currentPage(), last);
    NeonColoringSelectionScene::ResetLastPosition();
    // The reset changes only the stored position, not the page already showing. Leaving for
    // another scene and returning makes the selection read it again.
    PluginManager::Instance->SwitchScene("Scene11_SelectionScene", true, 0.5f);
    host.RunSeconds(3);
    PluginManager::Instance->SwitchScene(Selection, true, 0.5f);
    ASSERT_TRUE(Wait(built, 12));
    host.RunSeconds(1);
    EXPECT_EQ(engine::FindFirst<NeonColoringSelectionScene>()->categorySnapView->currentPage(), 0);
}

}  // namespace
