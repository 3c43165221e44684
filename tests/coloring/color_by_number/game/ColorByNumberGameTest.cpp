// The color-by-number game: the progress record as read from untrusted text, every picture's
// keys and template, and the screen's answers to a missing picture, a damaged progress file, the
// neighbour steps and the gallery save, on the shipped content.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/CBNSelectionScene.h"
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include "coloring/color_by_number/CBNGallerySave.h"
#include "coloring/color_by_number/CBNPictureKeys.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/ColoringScreenHandler.h"
#include "coloring/color_by_number/NumberBadge.h"
#include "coloring/color_by_number/PictureFit.h"
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/device/ui/Alerts.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace fs = std::filesystem;
namespace CBN = _Wombrel::ColorByNumber::Scripts;
namespace Keys = ColoringGames::CBNPictures;
using AppShell::CBNCategory;
using AppShell::GameSelectionManager;
using VazeDuzOzadiv::PluginManager;

namespace {

// Exactly fifteen counts, with a 2 at index 2 that the accepted cases read back.
const std::string Counts15 = "[1,0,2,0,0,0,0,0,0,0,0,0,0,0,0]";

// A record is whole or it is none: a text that would restore half a picture is refused.
TEST(SingleCharacterInfo, DamagedTextIsNoRecord) {
    struct Case { const char* name; std::string text; bool record; };
    const std::string lists = R"("coloredParts": ["p1"], "colorPalette": ["Pencil_1"], )";
    // Seventeen counts are accepted and cut to the first fifteen, while fourteen are refused.
    // Neither accepted text has a characterName, and the second also lacks counter and
    // colorCompleted, so a record can do without those three keys.
    for (const Case& c : std::vector<Case>{
             {"whole", "{" + lists + R"("paletteTapCounter": )" + Counts15 + R"(, "counter": 1, "colorCompleted": false})", true},
             {"more than 15 counts", "{" + lists + R"("paletteTapCounter": [1,0,2,0,0,0,0,0,0,0,0,0,0,0,0,9,9]})", true},
             {"not JSON", "{\"coloredParts\": [", false},
             {"not an object", "[1, 2, 3]", false},
             {"empty", "", false},
             {"no coloredParts", R"({"colorPalette": [], "paletteTapCounter": )" + Counts15 + "}", false},
             {"colorPalette not a list", R"({"coloredParts": [], "colorPalette": "x", "paletteTapCounter": )" + Counts15 + "}", false},
             {"a part that is no name", R"({"coloredParts": [3], "colorPalette": [], "paletteTapCounter": )" + Counts15 + "}", false},
             {"14 counts", "{" + lists + R"("paletteTapCounter": [1,0,2,0,0,0,0,0,0,0,0,0,0,0]})", false},
             {"no counts", "{" + lists + "}", false},
             {"a count that is no count", "{" + lists + R"("paletteTapCounter": [1,0,2,0,0,0,0,0,0,0,0,0,0,0,"x"]})", false},
             {"a negative count", "{" + lists + R"("paletteTapCounter": [1,0,-2,0,0,0,0,0,0,0,0,0,0,0,0]})", false},
         }) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto record = CBN::SingleCharacterInfo::FromJson(c.text, why);
        ASSERT_EQ(record.has_value(), c.record) << why;
        // A refused text has no record to look into; both accepted ones hold the same part and the
        // same first counts.
        if (!record) continue;
        EXPECT_EQ(record->coloredParts, std::vector<std::string>{"p1"});
        EXPECT_EQ(record->paletteTapCounter.size(), 15u);
        EXPECT_EQ(record->paletteTapCounter[2], 2);
    }
}

// The file keeps the six keys in their order, pretty printed, and reads back the same.
TEST(SingleCharacterInfo, WritesItsKeysInOrderAndReadsBack) {
    const CBN::SingleCharacterInfo info("CBNAnimals_1", {"p1"}, {"Pencil_1"}, std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                        false, 1);
    const std::string text = info.ToJson();
    size_t at = 0;
    // The quotes around the key make the search match a whole key, not a piece of a longer one.
    // Each position must not come before the previous key's, which is what proves the order.
    for (const char* key : {"characterName", "coloredParts", "colorPalette", "paletteTapCounter", "counter", "colorCompleted"}) {
        const size_t next = text.find(std::string("\"") + key + "\"");
        ASSERT_NE(next, std::string::npos) << key;
        EXPECT_GE(next, at) << key << " out of order";
        at = next;
    }
    EXPECT_NE(text.find('\n'), std::string::npos) << "not pretty printed";
    std::string why;
    const auto back = CBN::SingleCharacterInfo::FromJson(text, why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->paletteTapCounter, info.paletteTapCounter);
    EXPECT_EQ(back->counter, 1);
    EXPECT_EQ(back->colorPalette, info.colorPalette);
}

// Runs the shipped app in a folder of the test's own and brings it to the home screen, from where
// Open enters the game. The tests return at once when there is no frame or the content is not
// baked.
class ColorByNumberGameTest : public ShippedAppFixture {
protected:
    void SetUp() override {
        ShippedAppFixture::SetUp();
        if (!frame) return;
        // Both variables are set before Start, so that what the app looks up through them while
        // starting stays under the test's data folder.
        SetEnv("HOME", (data / "home").string());
        SetEnv("XDG_CONFIG_HOME", (data / "config").string());
        Start();
        // One picture's template stands for the whole set. The skip returns from SetUp, so the app
        // is not run on to the home screen.
        if (!engine::Catalog::Find("Assets/Prefabs/ColorByNumber/Animals1.prefab")) {
            baked = false;
            GTEST_SKIP() << "the baked content predates the color-by-number pictures: bake it with -DZORBEL_CONTENT=ON";
        }
        // Simulated time for the app to get through its opening; the assert confirms that it
        // arrived.
        host.RunSeconds(7);
        ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    }
    // Steps the host a frame at a time, counting 1/60 s for each, so 5 s is about 300 frames. The
    // condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts.
    bool Wait(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            host.RunFrames(1);
        }
        return done();
    }
    // The game opened on picture n of the category, as its selection opens it.
    CBN::ColoringScreenHandler* Open(CBNCategory category, int n) {
        // The selection travels to the screen through these statics, so they are written before
        // the scene switch. The picture's key also names its progress file: CBNFood and 2 give
        // "CBNFood_2".
        GameSelectionManager::CBNColoringSelectedCategory = category;
        GameSelectionManager::ColoringStickerIndex = n;
        GameSelectionManager::singleGameName = Keys::PictureKey(category, n);
        GameSelectionManager::SourceScene = CBN::CBNSelectionScene::SceneName;
        PluginManager::Instance->SwitchScene(CBN::ColoringScreenHandler::SceneName, true, 0.5f);
        CBN::ColoringScreenHandler* screen = nullptr;
        // The screen does not exist until its scene has loaded, so it is searched for again on
        // each frame. Wait's result is not used: after 12 s the caller gets whatever the last
        // search found, which is null or a screen that may not be ready, so the tests check the
        // state they need.
        Wait([&screen] {
            screen = engine::FindFirst<CBN::ColoringScreenHandler>();
            return screen && !screen->IsLoading() && screen->partCount() >= 0 && !PluginManager::Instance->IsTouchEnabled();
        }, 12);
        return screen;
    }
    // Touches get through when IsTouchEnabled is false, the reverse of what its name suggests;
    // Open waits for the same state.
    static bool Touchable() { return !PluginManager::Instance->IsTouchEnabled(); }
    bool baked = true;
};

// Every picture of every category: its template key, thumbnail and default, and a template that
// builds a picture with at most 15 numbers, a pencil for each, and a number label on every part.
TEST_F(ColorByNumberGameTest, EveryPictureHasItsKeysAndItsTemplate) {
    if (!baked || !frame) return;
    // Keys absent from the catalog are gathered instead of failing one by one, so the message at
    // the end can give their number and the first of them.
    std::vector<std::string> missing;
    for (CBNCategory c : Keys::Categories)
        for (int n = 1; n <= Keys::PicturesPerCategory; ++n) {
            // Dropping the three letters "CBN" gives the short name. For CBNAnimals and 1 the
            // template is "Animals1.prefab" and the thumbnail file "Animals_1", while the picture
            // key keeps the prefix: "CBNAnimals_1".
            const std::string category = AppShell::ToString(c), shortName = category.substr(3);
            SCOPED_TRACE(category + " " + std::to_string(n));
            EXPECT_EQ(Keys::TemplateKey(c, n), shortName + std::to_string(n) + ".prefab");
            EXPECT_EQ(Keys::ThumbnailFolder(c), "CBNThumbnails/" + category);
            EXPECT_EQ(Keys::ThumbnailFile(c, n), shortName + "_" + std::to_string(n));
            EXPECT_EQ(Keys::PictureKey(c, n), category + "_" + std::to_string(n));
            if (!engine::Catalog::Find("Assets/Prefabs/ColorByNumber/" + Keys::TemplateKey(c, n)))
                missing.push_back(Keys::TemplateKey(c, n));
            if (!engine::Catalog::Find("Assets/Sprites/CBNThumbnails/" + Keys::PictureKey(c, n) + ".png"))
                missing.push_back(Keys::PictureKey(c, n) + ".png");
            engine::Entity* root = engine::Templates::Instantiate(Keys::TemplateKey(c, n));
            // This and the handler check are asserts because the lines below use the pointers.
            ASSERT_NE(root, nullptr);
            auto* handler = root->GetComponent<CBN::ColoringCharacterHandler>();
            ASSERT_NE(handler, nullptr) << "no picture";
            EXPECT_NE(root->GetComponent<CBN::CBNCharacterSaveState>(), nullptr);
            EXPECT_FALSE(handler->CharacterParts().empty());
            const size_t pencils = handler->ColorPaletteTaps().size();
            EXPECT_GE(pencils, 1u);
            // Fifteen is also the number of counts a progress record holds, one for each number.
            EXPECT_LE(pencils, 15u);
            for (const auto& part : handler->CharacterParts()) {
                EXPECT_NE(handler->PencilOf(part->colorNames), nullptr) << part->entity()->name() << " has no pencil";
                // The label has to be the first child, and a part without children must stop the
                // test before GetChild(0).
                ASSERT_GT(part->transform()->childCount(), 0);
                EXPECT_EQ(part->transform()->GetChild(0)->entity()->name(), "Number");
            }
            // No frame runs inside these loops, so the picture is removed at once instead of
            // waiting for one.
            engine::DestroyImmediate(root);
        }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " not listed, first " << missing.front();
}

// A picture whose template cannot be loaded leaves the screen usable: touch free, logged, back
// goes back.
TEST_F(ColorByNumberGameTest, APictureThatCannotLoadLeavesTheScreenUsable) {
    if (!baked || !frame) return;
    // The capture starts before Open, because the message is logged while the picture is being
    // loaded.
    engine::LogCapture log;
    // Picture 9 turns into the key Animals9.prefab, the name the log line must carry.
    CBN::ColoringScreenHandler* screen = Open(CBNCategory::CBNAnimals, 9);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsLoading());
    // Open also returns a screen whose wait ran out, so loading and touch are checked again here.
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(screen->characterObj(), nullptr);
    EXPECT_TRUE(log.Contains("no picture could be made of Animals9.prefab"));
    Tap(PluginManager::Instance->backButton().get());
    host.RunSeconds(2);
    EXPECT_NE(ActiveScene(), CBN::ColoringScreenHandler::SceneName);
}

// A damaged progress file is no record: the picture starts fresh and the next leave writes a
// whole one over it.
TEST_F(ColorByNumberGameTest, ADamagedProgressFileGivesAFreshStart) {
    if (!baked || !frame) return;
    const fs::path file = data / "Color by Number" / "CBNFood_2.json";
    fs::create_directories(file.parent_path());
    // This is valid JSON with both lists in place, but it has two counts instead of fifteen. It
    // must be refused as a whole, so the "x" in coloredParts may not count as a colored part
    // either.
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view(R"({"coloredParts": ["x"], "colorPalette": [], "paletteTapCounter": [1,2]})")));
    engine::LogCapture log;
    CBN::ColoringScreenHandler* screen = Open(CBNCategory::CBNFood, 2);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->characterHandler(), nullptr);
    host.RunSeconds(1.2f);
    EXPECT_TRUE(log.Contains("CBNFood_2.json is no record"));
    EXPECT_EQ(screen->Counter(), 0);
    // With nothing restored, the parts to color are all the parts of the picture.
    EXPECT_EQ(screen->partCount(), int(screen->characterHandler()->CharacterParts().size()));
    for (const auto& part : screen->characterHandler()->CharacterParts()) EXPECT_FALSE(part->isColored);
    Tap(PluginManager::Instance->backButton().get());
    host.RunSeconds(1);
    std::string why;
    // The text planted above would be refused by FromJson, so a record here proves that leaving
    // the screen replaced it. The file exists in any case, which the dereference relies on.
    EXPECT_TRUE(CBN::SingleCharacterInfo::FromJson(*engine::ReadTextFile(file), why).has_value()) << why;
}

// At every window shape the picture is as large as fits round the screen's buttons and pencils
// (it covers none of them and stays in the window; 8 % larger about its centre it would not), and
// every number badge is between its clamps and, where its area has room, inside its spot.
TEST_F(ColorByNumberGameTest, ThePictureFillsTheRoomBetweenTheButtonsAtEveryWindowShape) {
    if (!baked || !frame) return;
    CBN::ColoringScreenHandler* screen = Open(CBNCategory::CBNAnimals, 1);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->characterHandler(), nullptr);
    host.RunSeconds(1.2f);
    CBN::ColoringCharacterHandler* picture = screen->characterHandler();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The corners are used as pixels and compared with the camera's screen points below. Taking
    // the minimum and maximum of two opposite corners gives a positive size even if the rect is
    // mirrored.
    auto onScreen = [](engine::Transform* t) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                        std::max(c[0].y, c[2].y));
    };
    struct Shape { int w, h; };
    for (Shape s : {Shape{1024, 768}, Shape{1920, 1080}, Shape{768, 1024}, Shape{1400, 700}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ResizeWindow(s.w, s.h);
        // Gives the layout time to follow the new window size before anything is measured.
        host.RunSeconds(0.3f);
        Shot("cbn-game-" + std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Transform* holder = picture->character->transform();
        const engine::Rect box = picture->pictureBox;
        // pictureBox is in the holder's own units, so it goes through the holder's transform to
        // the world and then to pixels. This is done again for each shape, as the fit changes the
        // holder.
        const engine::Vector3 a = camera->WorldToScreenPoint(holder->TransformPoint({box.xMin(), box.yMin(), 0}));
        const engine::Vector3 b = camera->WorldToScreenPoint(holder->TransformPoint({box.xMax(), box.yMax(), 0}));
        const engine::Rect shown = engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
        std::vector<engine::Rect> furniture;
        for (const char* name : {"DeleteButton", "SaveButton", "PaletteScroll"}) {
            engine::Entity* e = engine::FindEntity(name);
            ASSERT_NE(e, nullptr) << name;
            furniture.push_back(onScreen(e->transform()));
        }
        furniture.push_back(onScreen(PluginManager::Instance->backButton()->transform()));
        // Allows for rounding: the picture may pass the window's edge by half a pixel, and it is
        // shrunk by one pixel on each side before the overlap test, so merely touching a button
        // does not count as covering it.
        auto clear = [&](const engine::Rect& r) {
            if (r.xMin() < -0.5f || r.yMin() < -0.5f || r.xMax() > s.w + 0.5f || r.yMax() > s.h + 0.5f) return false;
            for (const engine::Rect& f : furniture)
                if (f.Overlaps(engine::Rect(r.x + 1, r.y + 1, r.width - 2, r.height - 2))) return false;
            return true;
        };
        EXPECT_TRUE(clear(shown)) << "picture at " << shown.x << "," << shown.y << " size " << shown.width << "x" << shown.height;
        // Growing by 8 % about the centre adds 4 % on each side, or 40 pixels each way for a
        // picture 1000 wide. That must hit a button or the window's edge, otherwise the picture
        // was not as large as it could be.
        const engine::Vector2 mid = shown.center(), grown = shown.size() * 1.08f;
        EXPECT_FALSE(clear(engine::Rect(mid.x - grown.x / 2, mid.y - grown.y / 2, grown.x, grown.y))) << "room left";

        // An orthographic camera shows twice its orthographicSize over the window's height; with
        // size 5 and 1080 pixels that would be 108 pixels per unit.
        const float pixelsPerUnit = float(s.h) / (2 * camera->orthographicSize);
        const auto badges = picture->character->GetComponentsInChildren<CBN::NumberBadge>(true);
        ASSERT_FALSE(badges.empty());
        for (CBN::NumberBadge* badge : badges) {
            // The spot's radius is in the part's units and takes the part's scale, while the
            // badge's side takes the badge's own scale, which already includes the part's.
            const float partScale = badge->transform()->parent()->lossyScale().x;
            const float diameter = badge->side * badge->transform()->lossyScale().x * pixelsPerUnit;
            const float spot = badge->spotRadius * partScale * pixelsPerUnit;
            EXPECT_GE(diameter, CBN::MinBadgePixels - 0.5f);
            EXPECT_LE(diameter, CBN::MaxBadgePixels + 0.5f);
            // In a small area the minimum size wins and the badge may reach past its spot, so the
            // spot is a limit only where the filled spot is at least that minimum.
            if (2 * spot * CBN::BadgeFill >= CBN::MinBadgePixels) {
                EXPECT_LE(diameter, 2 * spot + 0.5f);
            }
        }
    }
}

// Should a control call the neighbour steps, the picture on screen goes, the selection is
// re-keyed before the load, and the two pictures keep two progress files.
TEST_F(ColorByNumberGameTest, NeighbourStepsRemoveThePictureAndReKeyItsProgress) {
    if (!baked || !frame) return;
    struct Case { const char* name; int from; bool next; int to; };
    // Five is the last picture, so the step forward from it must stay at 5.
    for (const Case& c : std::vector<Case>{{"next", 2, true, 3}, {"previous", 2, false, 1}, {"next at the last", 5, true, 5}}) {
        SCOPED_TRACE(c.name);
        CBN::ColoringScreenHandler* screen = Open(CBNCategory::CBNToy, c.from);
        ASSERT_NE(screen, nullptr);
        host.RunSeconds(1.2f);
        // A Ref, so that it can be asked after the step whether the picture was destroyed.
        engine::Ref<engine::Entity> old(screen->characterObj());
        ASSERT_TRUE(old);
        if (c.next) screen->LoadNextCharacter();
        else screen->LoadPrevCharacter();
        // Read straight after the step, with no frame in between: the selection must already name
        // the new picture when its load begins, or its progress would go under the old key.
        EXPECT_EQ(GameSelectionManager::singleGameName, Keys::PictureKey(CBNCategory::CBNToy, c.to));
        EXPECT_EQ(GameSelectionManager::ColoringStickerIndex, c.to);
        // Both parts are needed, since loading can also end without a picture, as it does for a
        // template that cannot be made.
        ASSERT_TRUE(Wait([&] { return !screen->IsLoading() && screen->characterObj(); }, 5));
        host.RunSeconds(1.2f);
        EXPECT_EQ(screen->characterIndex(), c.to);
        // The template of the picture left behind must have been let go, leaving the one on
        // screen.
        EXPECT_EQ(screen->loadedTemplates(), 1u);
        // At the end the very same entity must remain, not a fresh copy. This case comes last in
        // the list: continue skips the back tap, so the game is still open afterwards.
        if (c.from == c.to) {
            EXPECT_EQ(screen->characterObj(), old.get()) << "a step past the end changed the picture";
            continue;
        }
        EXPECT_FALSE(old) << "the picture left behind is still there";
        auto* save = screen->characterObj()->GetComponent<CBN::CBNCharacterSaveState>();
        ASSERT_NE(save, nullptr);
        // The new picture saves under its own key, while the file checked next belongs to the one
        // that was left.
        EXPECT_EQ(save->CharacterName(), Keys::PictureKey(CBNCategory::CBNToy, c.to));
        EXPECT_TRUE(fs::exists(data / "Color by Number" / (Keys::PictureKey(CBNCategory::CBNToy, c.from) + ".json")))
            << "the picture left did not keep its progress";
        Tap(PluginManager::Instance->backButton().get());
        host.RunSeconds(2);
    }
}

// The save button: the album is the color-by-number category on screen, and every save shows
// one alert, from its own result.
TEST_F(ColorByNumberGameTest, GallerySaveUsesTheOpenCategoryAndAlertsOncePerSave) {
    if (!baked || !frame) return;
    struct Case { const char* name; const char* permission; bool writable; const char* message; };
    for (const Case& c : std::vector<Case>{
             {"granted", "granted", true, ColoringGames::PaintableScreenshot::SavedMessage},
             {"asked and granted", "ask", true, ColoringGames::PaintableScreenshot::SavedMessage},
             {"gallery cannot write", "granted", false, ColoringGames::PaintableScreenshot::NotSavedMessage}}) {
        SCOPED_TRACE(c.name);
        engine::Settings::Set("gallery.permission", c.permission);
        // A file where the pictures folder should be: the gallery cannot write.
        const fs::path pictures = engine::Paths::PicturesFolder();
        // Clears what an earlier case left, so the count of pictures below starts from zero and a
        // plain file can take the folder's place.
        fs::remove_all(pictures);
        if (!c.writable) {
            ASSERT_TRUE(engine::WriteFileAtomic(pictures, std::string_view("not a folder")));
        }
        // Another coloring game's category is set to a different value, so an album name taken
        // from it would show up as a wrong category.
        GameSelectionManager::ColoringSelectedCategory = AppShell::Category::Mermaid;
        CBN::ColoringScreenHandler* screen = Open(CBNCategory::CBNHouses, 1);
        ASSERT_NE(screen, nullptr);
        host.RunSeconds(1.2f);
        auto* gallery = engine::FindFirst<CBN::CBNGallerySave>();
        ASSERT_NE(gallery, nullptr);
        EXPECT_EQ(gallery->categoryName(), "CBNHouses");
        Tap("SaveButton");
        host.RunSeconds(1);
        EXPECT_EQ(engine::device::Alerts::OpenCount(), 1);
        engine::Entity* message = engine::FindEntity("Message");
        ASSERT_NE(message, nullptr);
        // The text sits on the first child of "Message"; it tells a save that worked from one that
        // failed.
        EXPECT_EQ(message->transform()->GetChild(0)->entity()->GetComponent<engine::Text>()->text, c.message);
        int saved = 0;
        // Iterating over the plain file of the unwritable case would throw, so the pictures are
        // counted only where there is a folder. Each .png adds one, in whatever subfolder it lies.
        if (c.writable)
            for (const auto& f : fs::recursive_directory_iterator(pictures)) saved += f.path().extension() == ".png";
        EXPECT_EQ(saved, c.writable ? 1 : 0);
        if (c.writable) {
            EXPECT_TRUE(fs::exists(data / "ColorbyNumberSS" / "CBNHouses"));
        }
        // Closes the alert before leaving, so that the next case again finds exactly one open.
        Tap("Button0");
        Tap(PluginManager::Instance->backButton().get());
        host.RunSeconds(2);
    }
}

}  // namespace
