/*
 * Drives the page selection screen through scene switches, injected taps and frame steps, and
 * checks which pictures it shows, which it holds and what a tap leaves in the selection state. A
 * test first puts defaults in the catalog and saved thumbnails on disk, then registers the scene's
 * builder and calls Start, and only then switches to the scene. The builder makes the whole
 * hierarchy anew at each load, so a screen pointer has to be looked up again after a switch. The
 * last tab and the row position live in statics that outlive the scene, which is how the screen
 * finds its place on return.
 */
#include "app/screens/ColoringSelectionScreenHandler.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/screens/ExploreSceneHooks.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/app/framework/FrameworkFixture.h"

using namespace AppShell;
using namespace framework_test;

namespace fs = std::filesystem;

namespace {

using Screen = ColoringSelectionScreenHandler;

// Three small categories (5, 6 and 10 pages), so the screen builds in a few frames.
const std::vector<Category> Tabs = {Category::LTDUnderwater, Category::LTDBirds, Category::Christmas};
// Matches the largest of the three categories, so Christmas uses every button while the smaller
// two leave some over to be hidden.
constexpr int Items = 10;

// Fills a square with one colour, after making any folders the path needs. A failed save is
// recorded as a fatal failure, but ASSERT_TRUE leaves only this function: the calling test runs
// on.
void WritePng(const fs::path& file, int size, engine::Color32 colour) {
    fs::create_directories(file.parent_path());
    std::vector<engine::Color32> pixels(size_t(size) * size_t(size), colour);
    std::string error;
    ASSERT_TRUE(engine::png::SaveFile(file.string(), pixels.data(), size, size, true, error)) << error;
}

// Adds to the framework fixture the pictures, canvases and scene that the screen needs. The
// helpers that build or look up parts of the screen are static, so a scene builder or a wait
// condition can call them without the fixture.
class ColoringSelectionTest : public FrameworkTest {
protected:
    // Without this reset, the tab and row position one test leaves behind would be where the next
    // one opens. Tests that loop over cases also call it themselves, followed by SetUp.
    void TearDown() override {
        Screen::_topScrollLastIndex = Screen::_ltdTopScrollLastIndex = 0;
        Screen::_mainScrollLastPos = 0;
        FrameworkTest::TearDown();
    }

    // Shipped defaults for every page of the tabs but those named in `without`.
    void ShipDefaults(const std::set<std::string>& without) {
        for (Category c : Tabs) {
            for (int n = 1; n <= Screen::ItemCount(c); ++n) {
                // One key, such as Christmas_7, names the file and the address. The tests then
                // expect it as the sprite's name and in the log line for a missing picture.
                const std::string key = GameSelectionManager::PageKey(c, n);
                // A page left out gets neither a file nor a catalog entry.
                if (without.count(key)) continue;
                const fs::path file = dir / "shipped" / (key + ".png");
                WritePng(file, 8, {200, 100, 50, 255});
                engine::AssetLocation loc;
                loc.address = "Assets/Thumbnails/" + key + ".png";
                loc.labels = {"Sprites"};
                loc.kind = "Sprite";
                loc.file = file;
                engine::Catalog::Add(loc);
            }
        }
    }

    // The framework with its back button and touch blocker on an overlay canvas, so taps meet
    // them as they meet the app's.
    void Start(const std::vector<std::string>& scenes) {
        // Has to come first: the lines below move and fill the framework's own back button and
        // touch handler.
        StartAtHome(scenes);
        engine::Entity* es = engine::Entity::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        // Taps must still work after a scene switch, so the event system is kept out of the
        // scene's teardown.
        engine::SceneManager::DontDestroyOnLoad(es);
        // Order 100 puts this canvas above the screen's own, which has order 0, so the back button
        // and the blocker meet a tap before the tabs and pages do.
        engine::RectTransform* overlay = MakeCanvas("Overlay", 100, fw.entity->transform());
        fw.back->transform()->SetParent(overlay, false);
        fw.backRect->SetAnchors({0, 1}, {0, 1});
        fw.backRect->SetSizeDelta({100, 100});
        fw.backRect->SetAnchoredPosition({80, -80});
        fw.back->entity()->AddComponent<engine::Image>();
        engine::Entity* blocker = engine::Entity::Create<engine::RectTransform>("Blocker", overlay);
        static_cast<engine::RectTransform*>(blocker->transform())->StretchToParent();
        // Draws nothing but still takes taps when active, since raycastTarget is left on, unlike
        // on the screen's root image.
        blocker->AddComponent<engine::Image>()->color = engine::Color::clear();
        blocker->SetActive(false);
        fw.touch->touchBlockPanel = blocker;
        Step();
    }

    // The rect is updated by hand so that it has its size before children are placed on it, with
    // no frame needed in between. The cast holds because the entity is created with a
    // RectTransform.
    static engine::RectTransform* MakeCanvas(const std::string& name, int order, engine::Transform* parent = nullptr) {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
        auto* canvas = e->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        canvas->sortingOrder = order;
        e->AddComponent<engine::CanvasRaycaster>();
        canvas->UpdateRect();
        return static_cast<engine::RectTransform*>(e->transform());
    }

    // Anchors and pivot all sit at the lower left, so `at` is the distance between the parent's
    // lower left corner and the box's, with y going up. The tab strip at {0, 600} with height 150
    // thus spans 600 to 750.
    static engine::RectTransform* Box(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                                      engine::Vector2 size) {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(e->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }

    // The screen's scene: three tabs along the top and ten page buttons in a row, all on screen.
    static void BuildScreen() {
        engine::RectTransform* canvas = MakeCanvas("Canvas", 0);
        engine::Entity* root = engine::Entity::Create<engine::RectTransform>("Screen", canvas);
        // Kept inactive while it is wired up, so the screen wakes only at the SetActive(true) at
        // the end, when its views, tabs and pages are all in place.
        root->SetActive(false);
        // The root image must not catch taps meant for the tabs and pages.
        root->AddComponent<engine::Image>()->raycastTarget = false;
        root->AddComponent<engine::AudioSource>();

        engine::RectTransform* view = Box(canvas, "Tabs", {0, 600}, {1024, 150});
        view->entity()->AddComponent<engine::Image>()->color = engine::Color::clear();
        // Three tabs of 150 fill the 450 exactly. The layout below only places them; with size
        // control and expansion off they keep their own size.
        engine::RectTransform* tabRow = Box(view, "Content", {0, 0}, {450, 150});
        auto* tabLayout = tabRow->entity()->AddComponent<engine::HorizontalLayoutGroup>();
        tabLayout->childControlWidth = tabLayout->childControlHeight = false;
        tabLayout->childForceExpandWidth = tabLayout->childForceExpandHeight = false;
        auto* snap = view->entity()->AddComponent<engine::PageScrollView>();
        snap->content = tabRow;

        engine::RectTransform* rowView = Box(canvas, "Row", {0, 100}, {1024, 100});
        // The content is 1200 wide in a view of 1024, which leaves 176 units to scroll. Without
        // that slack a stored row position would mean nothing. The last button ends at 990, so at
        // position 0 all ten can be tapped.
        engine::RectTransform* rowContent = Box(rowView, "Content", {0, 0}, {1200, 100});
        auto* row = rowView->entity()->AddComponent<engine::ScrollRect>();
        row->content = rowContent;
        row->viewport = rowView;
        row->vertical = false;

        auto* screen = root->AddComponent<Screen>();
        screen->categorySnapView = snap;
        screen->scrollRect = row;
        for (size_t i = 0; i < Tabs.size(); ++i) {
            engine::RectTransform* cell = Box(tabRow, "Tab" + std::to_string(i), {}, {150, 150});
            // Each cell follows the same pattern as the root: off until its handler has its
            // button, then on.
            cell->entity()->SetActive(false);
            auto* tab = cell->entity()->AddComponent<CategoryButtonHandler>();
            engine::RectTransform* face = Box(cell, "Button", {}, {150, 150});
            face->entity()->AddComponent<engine::Image>();
            tab->button = face->entity()->AddComponent<engine::Button>();
            cell->entity()->SetActive(true);
            // Both lists grow in the order of Tabs, so one index names a tab in each: 0 is
            // LTDUnderwater, 1 is LTDBirds and 2 is Christmas. The tests rely on these numbers.
            screen->thumbnailButtons.emplace_back(tab);
            screen->categoryDatas.push_back({Tabs[i], engine::Color(0.2f * float(i + 1), 0.8f, 0.4f, 1)});
        }
        for (int i = 0; i < Items; ++i) {
            engine::RectTransform* item = Box(rowContent, "Page" + std::to_string(i + 1), {100.0f * float(i), 0}, {90, 90});
            // Buttons stand 100 apart and are 90 wide, so the centre of one never lies on its
            // neighbour: page 4 spans 300 to 390.
            item->entity()->SetActive(false);
            auto* handler = item->entity()->AddComponent<ButtonHandler>();
            item->entity()->AddComponent<engine::Image>();
            handler->button = item->entity()->AddComponent<engine::Button>();
            handler->thumbnail = Box(item, "Thumbnail", {}, {90, 90})->entity()->AddComponent<engine::Image>();
            item->entity()->SetActive(true);
            screen->buttonObjs.emplace_back(handler);
        }
        // The listener holds a Ref and tests it before the call, so a page change reported after
        // the screen is gone does nothing.
        engine::Ref<Screen> ref(screen);
        snap->onPageChanged.AddBound([ref](int) { if (ref) ref->OnPanelChanged(); });
        root->SetActive(true);
    }

    void RegisterScreen(const std::string& scene) {
        // Counts the load before building, so `loads` tells how often the scene was entered. The
        // builder runs again at each load, also when the back button returns to the scene.
        engine::SceneManager::Register(scene, [this, scene] { ++loads[scene]; BuildScreen(); });
    }

    // Opens the screen from home and waits for its reveal.
    Screen* Open(const std::string& scene = Screen::ColoringScene) {
        // The wait has two parts because the screen reports itself built before its reveal has
        // ended: up to 5 s for the build, then 1.2 s for the cover to go. A tap sent earlier could
        // meet the touch blocker.
        fw.pm->SwitchScene(scene, false, 0.5f);
        RunUntil(Built, 5);
        RunFor(1.2f);
        Screen* s = engine::FindFirst<Screen>();
        EXPECT_NE(s, nullptr);
        return s;
    }

    // False while there is no screen at all, so it can be polled right through a scene switch.
    static bool Built() {
        Screen* s = engine::FindFirst<Screen>();
        return s && s->isBuilt();
    }
    // Corners 0 and 2 are diagonal, so their mean is the centre whatever the pivot. On an overlay
    // canvas world positions are screen positions, so the result can be tapped as it is.
    static engine::Vector2 CentreOf(engine::Component* c) {
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Two frames pass after the tap, so its click has been handled when the caller checks the
    // result. That is still well short of the 0.22 s a page waits before it switches.
    static void TapOn(engine::Component* c) {
        engine::InputInjector::Tap(CentreOf(c));
        Step();
        Step();
    }
    // Pages count from 1 and buttons from 0.
    static ButtonHandler* Page(Screen* s, int page) { return s->buttonObjs[size_t(page - 1)].get(); }
    // Gives an empty name when the image has no sprite, so a bare page fails a comparison instead
    // of crashing the test.
    static std::string ThumbnailName(Screen* s, int page) {
        const engine::SpritePtr& sprite = Page(s, page)->Thumbnail()->sprite;
        return sprite ? sprite->name : "";
    }
};

}  // namespace

// Page 3 of Christmas has a saved thumbnail; every other page shows its shipped default, and a
// page with neither shows the placeholder while the pages after it still get their pictures and
// their taps. The screen stays covered until it has built itself.
TEST_F(ColoringSelectionTest, SavedThumbnailElseDefaultElsePlaceholder) {
    ShipDefaults({"Christmas_7"});
    // Saved thumbnails are found by folder and page number, and the sprite is named after the file
    // alone. That is how the test tells them apart: "3" is the saved picture, "Christmas_3" would
    // be the default.
    WritePng(dir / "Thumbnails" / "Christmas" / "3.png", Screen::ImageSize, {0, 0, 255, 255});
    // A saved file of half the expected size is passed over, so page 4 is expected to show
    // Christmas_4 and not "4".
    WritePng(dir / "Thumbnails" / "Christmas" / "4.png", Screen::ImageSize / 2, {0, 0, 255, 255});  // too small
    RegisterScreen(Screen::ColoringScene);
    Start({Screen::GameScene});
    engine::LogCapture log;
    // Switches by hand and not through Open, because each frame before the build ends has to be
    // looked at.
    fw.pm->SwitchScene(Screen::ColoringScene, false, 0.5f);
    bool covered = true;
    ASSERT_GT(RunUntil([this, &covered] {
        if (Built()) return true;
        // Once false, `covered` stays false, so a single uncovered frame is enough to fail. Frames
        // in which the old scene is still active count as covered.
        covered = covered && (Active() != Screen::ColoringScene || TouchBlocked());
        return false;
    }, 5), 0);
    ASSERT_EQ(Active(), Screen::ColoringScene);
    EXPECT_TRUE(covered) << "revealed before the thumbnails were in place";
    RunFor(1.2f);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_TRUE(log.Contains("Selected Category = LTDUnderwater"));  // the first visit's detour

    Screen* s = engine::FindFirst<Screen>();
    // Setting the placeholder this late is enough: the tab shown first has all its defaults, and
    // the page that needs it belongs to the tab tapped next.
    s->missingThumbnail = engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    s->missingThumbnail->name = "placeholder";
    TapOn(s->thumbnailButtons[2].get());
    RunFor(0.5f);
    ASSERT_EQ(s->currentSelectedCategory(), Category::Christmas);
    EXPECT_EQ(log.Count("Missing sprite: Christmas_7"), 1);  // found missing once its tab is shown
    const std::vector<std::string> expected = {"Christmas_1", "Christmas_2", "3", "Christmas_4", "Christmas_5",
                                               "Christmas_6", "placeholder", "Christmas_8", "Christmas_9", "Christmas_10"};
    for (int page = 1; page <= Items; ++page) {
        EXPECT_EQ(ThumbnailName(s, page), expected[size_t(page - 1)]) << "page " << page;
        EXPECT_TRUE(Page(s, page)->entity()->activeSelf());
    }

    // Page 9 lies beyond the missing page 7, so this tap shows that the gap did not stop the pages
    // after it from being wired. The 2 s cover the delay before the switch and the switch itself.
    TapOn(Page(s, 9));
    RunFor(2);
    EXPECT_EQ(GameSelectionManager::singleGameName, "Christmas_9");
    EXPECT_EQ(loads[Screen::GameScene], 1);
}

// The build takes as many pages a frame as its time budget allows, and however many it takes
// the lists keep every page of every category in order: a budget of nothing is the one page a
// frame of the slow build, a generous one builds all 21 pages in a frame or two.
TEST_F(ColoringSelectionTest, BuildTakesPagesByTimeBudgetKeepingOrderAndCount) {
    struct Case { const char* name; double budget; int minFrames, maxFrames; };
    const int pages = 5 + 6 + 10;
    for (const Case& c : std::vector<Case>{{"no budget", 0, pages, 1000}, {"budget for all", 10, 0, 2}}) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so this order keeps the calls paired and gives each case a fresh start.
        TearDown();
        SetUp();
        ShipDefaults({});
        // The saved pictures sit on the last page of one category and the first page of the next,
        // where a list shifted by one entry would show.
        WritePng(dir / "Thumbnails" / "LTDBirds" / "6.png", Screen::ImageSize, {0, 0, 255, 255});
        WritePng(dir / "Thumbnails" / "Christmas" / "1.png", Screen::ImageSize, {0, 0, 255, 255});
        RegisterScreen(Screen::ColoringScene);
        Start({});
        // Set before the switch, so the build runs under this budget from its first page.
        Screen::BuildFrameBudgetSeconds = c.budget;
        fw.pm->SwitchScene(Screen::ColoringScene, false, 0.5f);
        // Stops as soon as the screen exists, so that the loop below counts build frames and not
        // those of the switch. Some building may already be done by then, which is why the
        // generous case allows 0 frames.
        ASSERT_GT(RunUntil([] { return engine::FindFirst<Screen>() != nullptr; }, 5), 0);
        Screen* s = engine::FindFirst<Screen>();
        int frames = 0;
        // A build that never ends stops here at 1000 frames. The first case's upper bound would
        // let that pass, but the lookup of each tab below then fails.
        for (; frames < 1000 && s->thumbnailImages().size() < Tabs.size(); ++frames) Step();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        for (Category tab : Tabs) {
            const auto it = s->thumbnailImages().find(ToString(tab));
            ASSERT_NE(it, s->thumbnailImages().end()) << ToString(tab);
            ASSERT_EQ(int(it->second.size()), Screen::ItemCount(tab)) << ToString(tab);
            for (int n = 1; n <= Screen::ItemCount(tab); ++n) {
                const bool saved = (tab == Category::LTDBirds && n == 6) || (tab == Category::Christmas && n == 1);
                // Page n sits at index n - 1. A page with no saved thumbnail keeps its slot with
                // an empty sprite, so the index still names the page.
                const engine::SpritePtr& sprite = it->second[size_t(n - 1)];
                EXPECT_EQ(sprite ? sprite->name : "", saved ? std::to_string(n) : "") << ToString(tab) << " " << n;
            }
        }
        RunUntil(Built, 5);
        EXPECT_EQ(s->defaultImages().size(), size_t(Screen::ItemCount(Tabs[0])));  // the shown tab's alone
    }
}

// Only the shown tab's defaults are held: a tab's are asked for when it is shown, and those of
// the tab shown before are let go, by the hidden pages too. A tab passed over before its pictures
// came never shows them.
TEST_F(ColoringSelectionTest, OnlyTheShownTabsDefaultsAreHeld) {
    ShipDefaults({});
    // With a saved picture, page 2 needs no default, so its key must be absent from the held set
    // later on.
    WritePng(dir / "Thumbnails" / "LTDBirds" / "2.png", Screen::ImageSize, {0, 0, 255, 255});
    RegisterScreen(Screen::ColoringScene);
    Start({});
    Screen* s = Open();
    auto keysOf = [](Screen* screen) {
        std::set<std::string> keys;
        for (const auto& [key, sprite] : screen->defaultImages()) keys.insert(key);
        return keys;
    };
    // Pages start at 1, so the default of 0 for `without` leaves none out.
    auto pagesOf = [](Category c, int without = 0) {
        std::set<std::string> keys;
        for (int n = 1; n <= Screen::ItemCount(c); ++n)
            if (n != without) keys.insert(GameSelectionManager::PageKey(c, n));
        return keys;
    };
    ASSERT_EQ(keysOf(s), pagesOf(Category::LTDUnderwater));
    EXPECT_EQ(ThumbnailName(s, 1), "LTDUnderwater_1");
    // Called directly and not through a tap, since a tap takes two frames and the steps below need
    // two changes with none between them.
    s->ChangePanel(s->thumbnailButtons[2]->entity());
    RunFor(0.5f);
    ASSERT_EQ(keysOf(s), pagesOf(Category::Christmas));
    // A weak pointer watches the sprite without keeping it alive. Page 10 is chosen because only
    // Christmas has one: on the next tab its button is hidden, and a hidden image that kept its
    // sprite would hold it here.
    std::weak_ptr<engine::Sprite> lastPage = Page(s, 10)->Thumbnail()->sprite;
    ASSERT_FALSE(lastPage.expired());

    // LTDUnderwater (5 pages) is passed over for LTDBirds within a frame.
    s->ChangePanel(s->thumbnailButtons[0]->entity());
    // No frame has run since the change, so the old pictures must be let go within ChangePanel
    // itself.
    EXPECT_TRUE(lastPage.expired()) << "Christmas_10 is still held";
    s->ChangePanel(s->thumbnailButtons[1]->entity());
    RunFor(0.5f);
    ASSERT_EQ(s->currentSelectedCategory(), Category::LTDBirds);
    EXPECT_FALSE(s->isLoadingDefaults());
    // Equal sets prove both halves: LTDBirds has all it needs, and nothing asked for on behalf of
    // LTDUnderwater arrived late and stayed.
    EXPECT_EQ(keysOf(s), pagesOf(Category::LTDBirds, 2));
    for (int page = 1; page <= Screen::ItemCount(Category::LTDBirds); ++page)
        EXPECT_EQ(ThumbnailName(s, page), page == 2 ? "2" : GameSelectionManager::PageKey(Category::LTDBirds, page)) << page;
}

// A page tap stores the choice and asks for the game 0.22 s later; a category with fewer pages
// hides the rest. Coming back shows the same tab at once and keeps the row where it was.
TEST_F(ColoringSelectionTest, PageTapStoresTheChoiceAndBackReturnsToTheSameTab) {
    ShipDefaults({});
    RegisterScreen(Screen::ColoringScene);
    Start({Screen::GameScene});
    Screen* s = Open();
    TapOn(s->thumbnailButtons[1].get());
    RunFor(0.5f);
    ASSERT_EQ(s->currentSelectedCategory(), Category::LTDBirds);
    for (int page = 1; page <= Items; ++page) EXPECT_EQ(Page(s, page)->entity()->activeSelf(), page <= 6) << page;
    // Half of the 176 spare units moves the row 88 to the left. Page 4 is still in view there, so
    // it can be tapped.
    s->scrollRect->SetHorizontalNormalizedPosition(0.5f);

    TapOn(Page(s, 4));
    EXPECT_EQ(GameSelectionManager::ColoringSelectedCategory, Category::LTDBirds);
    EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 4);
    EXPECT_EQ(GameSelectionManager::singleGameName, "LTDBirds_4");
    EXPECT_EQ(Screen::_topScrollLastIndex, 1);
    EXPECT_NEAR(Screen::_mainScrollLastPos, 0.5f, 1e-3f);
    EXPECT_FALSE(Closing()) << "switched before the 0.22 s wait";
    // Together with the two frames of the tap, 0.25 s is just past the 0.22 s wait, so the switch
    // has begun but not ended.
    RunFor(0.25f);
    EXPECT_TRUE(Closing());
    EXPECT_EQ(GameSelectionManager::SourceScene, Screen::ColoringScene);
    RunFor(1.5f);
    ASSERT_EQ(Active(), Screen::GameScene);

    // Starts only now because the first visit logs the detour too; a capture begun earlier would
    // find that line.
    engine::LogCapture log;
    // The button can be tapped from the game scene because its canvas hangs on the framework's
    // entity and not on a scene.
    TapOn(fw.back);
    ASSERT_GT(RunUntil(Built, 5), 0);
    RunFor(1.2f);
    // The earlier pointer belonged to the screen that went with its scene.
    s = engine::FindFirst<Screen>();
    ASSERT_EQ(Active(), Screen::ColoringScene);
    EXPECT_EQ(s->currentSelectedCategory(), Category::LTDBirds);
    EXPECT_FALSE(log.Contains("Selected Category = LTDUnderwater")) << "took the first visit's detour";
    EXPECT_NEAR(s->scrollRect->horizontalNormalizedPosition(), 0.5f, 0.02f);
    EXPECT_FALSE(TouchBlocked());
}

// Once a page tap is taken, other pages and back are ignored until its switch is over. A switch
// that is refused (no such scene) or whose scene fails to build gives the screen back.
TEST_F(ColoringSelectionTest, AcceptedTapHoldsOtherTapsAndBackUntilItsSwitchIsOver) {
    enum class Game { Loads, Unknown, FailsToBuild };
    struct Case { const char* name; Game game; };
    for (const Case& c : std::vector<Case>{{"game loads", Game::Loads},
                                           {"no game scene", Game::Unknown},
                                           {"game fails to build", Game::FailsToBuild}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ShipDefaults({});
        RegisterScreen(Screen::ColoringScene);
        // This builder throws during the load, so the switch is accepted and then fails, while in
        // the case with no game scene the name is neither registered here nor passed to Start.
        if (c.game == Game::FailsToBuild)
            engine::SceneManager::Register(Screen::GameScene, [] { throw std::runtime_error("broken page"); });
        Start(c.game == Game::Loads ? std::vector<std::string>{Screen::GameScene} : std::vector<std::string>{});
        Screen* s = Open();
        // Kept to compare with later: a switch that fails must leave no entry behind, or back
        // would lead to a scene that was never shown.
        const std::vector<std::string> stack = fw.sh->sceneStack();

        // Three taps of two frames each all fall within the 0.22 s wait, so the second and third
        // arrive while the first is still pending.
        TapOn(Page(s, 2));
        TapOn(Page(s, 5));
        TapOn(fw.back);
        EXPECT_TRUE(s->isSwitching());
        EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 2);
        RunFor(0.2f);
        EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 2);
        EXPECT_EQ(GameSelectionManager::singleGameName, "LTDUnderwater_2");
        RunFor(2);

        if (c.game == Game::Loads) {
            EXPECT_EQ(Active(), Screen::GameScene);
            EXPECT_EQ(loads[Screen::GameScene], 1);
            EXPECT_EQ(fw.sh->sceneStack().back(), Screen::GameScene);
            continue;
        }
        ASSERT_EQ(Active(), Screen::ColoringScene);
        // Looked up again, and waited for again, because a failed load may have put a new screen
        // in place of the old one.
        s = engine::FindFirst<Screen>();
        ASSERT_NE(s, nullptr);
        RunUntil(Built, 5);
        RunFor(1.2f);
        EXPECT_FALSE(TouchBlocked());
        EXPECT_FALSE(s->isSwitching());
        EXPECT_EQ(fw.sh->sceneStack(), stack);
        TapOn(Page(s, 3));
        EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, 3) << "the screen took no tap after the failed switch";
    }
}

// In the learn-to-draw selection the same screen opens the drawing scene, leaves SourceScene and
// remembers its tab apart from the coloring screen's.
TEST_F(ColoringSelectionTest, LearnToDrawSceneOpensTheDrawingAndKeepsItsOwnTab) {
    ShipDefaults({});
    RegisterScreen(Screen::LearnToDrawScene);
    Start({PluginManager::FinalColoringScene});
    // A marker that no scene is called, so any write to SourceScene on this path would show.
    GameSelectionManager::SourceScene = "before";
    Screen* s = Open(Screen::LearnToDrawScene);
    TapOn(s->thumbnailButtons[2].get());
    RunFor(0.5f);
    TapOn(Page(s, 1));
    RunFor(2);
    EXPECT_EQ(Active(), PluginManager::FinalColoringScene);
    EXPECT_EQ(GameSelectionManager::SourceScene, "before");
    EXPECT_EQ(GameSelectionManager::singleGameName, "Christmas_1");
    // Index 2 is the Christmas tab tapped above. The coloring screen's own index must still be the
    // 0 that every test starts from.
    EXPECT_EQ(Screen::_ltdTopScrollLastIndex, 2);
    EXPECT_EQ(Screen::_topScrollLastIndex, 0);
}

// A tab of the sticker selection calls the sticker tray, not this screen; with no tray yet the
// tap reaches nothing.
TEST_F(ColoringSelectionTest, StickerTabsGoToTheStickerTray) {
    ShipDefaults({});
    RegisterScreen(Screen::ColoringScene);
    Start({});
    Screen* s = Open();
    CategoryButtonHandler* tab = s->thumbnailButtons[2].get();
    // Only this flag changes; the tab keeps its button and its place in the screen's lists. It
    // still must not switch the panel, which stays on the first tab.
    tab->isExploreScreenScroll = true;
    TapOn(tab);
    RunFor(0.5f);
    EXPECT_EQ(s->currentSelectedCategory(), Category::LTDUnderwater);

    std::vector<engine::Entity*> asked;
    ExploreSceneHooks::ChangePanel = [&asked](engine::Entity* t) { asked.push_back(t); };
    TapOn(tab);
    RunFor(0.5f);
    // Equality with a list of one checks that the tray was asked exactly once and was handed the
    // tab's own entity.
    EXPECT_EQ(asked, std::vector<engine::Entity*>{tab->entity()});
    EXPECT_EQ(s->currentSelectedCategory(), Category::LTDUnderwater);
}
