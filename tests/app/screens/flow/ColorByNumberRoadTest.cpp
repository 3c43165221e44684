// The color-by-number road of the whole app by taps, on a fresh data folder: home, Play, the
// Color by Number card, a category, a picture; right and wrong pencils; back to the picture's own
// thumbnail; the picture again with its progress; every part to the end (victory, camera down);
// the camera's picture in the Pictures folder.
#include <filesystem>
#include <string>
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/framework/PluginManager.h"
#include "app/screens/CBNSelectionScene.h"
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/ColoringScreenHandler.h"
#include "engine/device/ui/Alerts.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "tests/app/screens/flow/ShippedAppFixture.h"

namespace fs = std::filesystem;
namespace CBN = _Wombrel::ColorByNumber::Scripts;
using VazeDuzOzadiv::PluginManager;

namespace {

// Helpers that find what to tap in the running app. They look scene objects up afresh, since going
// between the selection and the picture replaces the scene and its pointers.
class ColorByNumberRoadTest : public ShippedAppFixture {
protected:
    // Steps the app one frame at a time, counting 1/60 s per frame, so the limit is in simulated
    // seconds and not wall time.
    bool Wait(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            host.RunFrames(1);
        }
        // One last check, for a condition that came true in the final frame.
        return done();
    }
    // IsTouchEnabled reads inverted here: it is true while a transition holds touches back, hence
    // the negation.
    static bool Touchable() { return !PluginManager::Instance->IsTouchEnabled(); }
    bool SelectionReady() {
        return Wait([] {
            auto* s = engine::FindFirst<CBN::CBNSelectionScene>();
            return s && s->isBuilt() && Touchable();
        }, 12);
    }
    // The picture on the game screen, entered, its parts listed and touchable.
    CBN::ColoringScreenHandler* PictureReady() {
        // Captured by reference and looked up again each frame, so the pointer returned is the one
        // that passed every check, not one from a screen still loading.
        CBN::ColoringScreenHandler* screen = nullptr;
        const bool ready = Wait([&screen] {
            screen = engine::FindFirst<CBN::ColoringScreenHandler>();
            return screen && !screen->IsLoading() && screen->characterHandler() && screen->partCount() > 0 && Touchable();
        }, 15);
        // EXPECT and not ASSERT, because ASSERT returns void and this method returns a pointer;
        // callers must test for nullptr.
        EXPECT_TRUE(ready) << "the picture never became colorable";
        host.RunSeconds(0.5f);
        return ready ? screen : nullptr;
    }
    static std::string ShownOn(const std::string& item) {
        engine::Entity* e = engine::FindEntity(item);
        engine::Transform* thumbnail = e ? e->transform()->Find("Thumbnail") : nullptr;
        if (!thumbnail) return "(no item)";
        const engine::SpritePtr& sprite = thumbnail->entity()->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name : "";
    }
    // The screen point over a texel well inside the part's own sprite.
    static engine::Vector2 SpotOn(const CBN::ColorTap& part) {
        // Scores every second texel by how many of the 49 samples in the 13 by 13 square around it
        // are fully opaque, and keeps the first best. A tap there stays on the part even if
        // rounding shifts it a little. The margin of 6 keeps the samples inside the texture.
        const engine::SpritePtr& sprite = part.GetComponent<engine::SpriteRenderer>()->sprite;
        auto* tex = dynamic_cast<engine::Texture2D*>(sprite->texture().get());
        const int w = tex->width(), h = tex->height();
        const std::vector<engine::Color32> px = tex->GetPixels32();
        int best = -1;
        engine::Vector2 at;
        for (int y = 6; y < h - 6; y += 2)
            for (int x = 6; x < w - 6; x += 2) {
                int score = 0;
                for (int dy = -6; dy <= 6; dy += 2)
                    for (int dx = -6; dx <= 6; dx += 2) score += px[size_t(x + dx + (y + dy) * w)].a == 255;
                if (score > best) best = score, at = {float(x), float(y)};
            }
        const float ppu = sprite->pixelsPerUnit();
        // From texel to the sprite's local units, taking the texel's centre and measuring from the
        // middle of the texture. With w = 200, x = 120 and 100 pixels per unit: (120.5 - 100) /
        // 100 = 0.205. This holds for a sprite that covers its whole texture with a centred pivot.
        const engine::Vector3 local{(at.x + 0.5f - w / 2.f) / ppu, (at.y + 0.5f - h / 2.f) / ppu, 0};
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(part.transform()->TransformPoint(local));
        return {screen.x, screen.y};
    }
    engine::Button* Pencil(CBN::ColorNames n) {
        CBN::ColorPaletteTap* p = engine::FindFirst<CBN::ColoringScreenHandler>()->characterHandler()->PencilOf(n);
        return p ? p->GetComponent<engine::Button>() : nullptr;
    }
    // Borrowed pointers, good only while this picture's scene lives; take the list again after
    // reopening the picture.
    static std::vector<CBN::ColorTap*> Parts(CBN::ColoringScreenHandler& s) {
        std::vector<CBN::ColorTap*> out;
        for (const auto& p : s.characterHandler()->CharacterParts()) out.push_back(p.get());
        return out;
    }
    // The pencil comes first, since a part is coloured only by the chosen pencil of its own
    // number. The wait lets the colouring finish before the next tap.
    void ColorPart(CBN::ColorTap& part) {
        Tap(Pencil(part.colorNames));
        Tap(SpotOn(part));
        host.RunSeconds(1.1f);
    }
};

}  // namespace

TEST_F(ColorByNumberRoadTest, HomeToAPictureColoredLeftResumedAndFinished) {
    // Set before Start, so folders derived from these variables fall under the test's data folder.
    // The count of exactly one exported picture needs an album that begins empty.
    SetEnv("HOME", (data / "home").string());
    SetEnv("XDG_CONFIG_HOME", (data / "config").string());
    engine::LogCapture log;
    Start();
    if (!engine::Catalog::Find("Assets/Prefabs/ColorByNumber/Animals1.prefab"))
        GTEST_SKIP() << "the baked content predates the color-by-number pictures: bake it with -DZORBEL_CONTENT=ON";
    host.RunSeconds(7);
    ASSERT_EQ(ActiveScene(), "Scene1_HomeScreen");
    Tap("PlayButton");
    host.RunSeconds(2.5f);
    Tap("ColorByNumber");
    ASSERT_TRUE(SelectionReady());
    ASSERT_EQ(ActiveScene(), CBN::CBNSelectionScene::SceneName);
    host.RunSeconds(1);
    EXPECT_EQ(ShownOn("Picture_2"), "CBNAnimals_2") << "the shipped default";
    Shot("cbn-selection");
    Tap("Picture_2");
    CBN::ColoringScreenHandler* screen = PictureReady();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(ActiveScene(), CBN::ColoringScreenHandler::SceneName);
    EXPECT_EQ(screen->GetCharacterName(), "Animals2.prefab");
    EXPECT_EQ(AppShell::GameSelectionManager::singleGameName, "CBNAnimals_2");
    Shot("cbn-picture");

    std::vector<CBN::ColorTap*> parts = Parts(*screen);
    ASSERT_GE(parts.size(), 3u);
    CBN::ColorTap* first = parts[0];
    CBN::ColorTap* wrong = nullptr;
    // Ends on the last part whose number differs from the first's, so the picture needs at least
    // two numbers.
    for (CBN::ColorTap* p : parts)
        if (p->colorNames != first->colorNames) wrong = p;
    ASSERT_NE(wrong, nullptr);
    Tap(Pencil(first->colorNames));
    Tap(SpotOn(*wrong));
    host.RunSeconds(1.1f);
    EXPECT_FALSE(wrong->isColored) << "a part took a pencil of another number";
    // No pencil is tapped again: the refused tap must leave the first one chosen.
    Tap(SpotOn(*first));
    host.RunSeconds(1.1f);
    EXPECT_TRUE(first->isColored);
    EXPECT_FLOAT_EQ(first->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(screen->Counter(), 1);
    // Copied by value, as the name is what identifies the part once its scene is gone.
    const std::string firstName = first->entity()->name();
    Shot("cbn-picture-one-part");

    Tap(PluginManager::Instance->backButton().get());
    ASSERT_TRUE(SelectionReady());
    host.RunSeconds(1);
    // The name tells the source apart: CBNAnimals_2 is the shipped sprite, Animals_2 the saved
    // file.
    EXPECT_EQ(ShownOn("Picture_2"), "Animals_2") << "the picture's own thumbnail";
    EXPECT_TRUE(fs::exists(data / "Color by Number" / "CBNAnimals_2.json"));

    Tap("Picture_2");
    screen = PictureReady();
    ASSERT_NE(screen, nullptr);
    parts = Parts(*screen);
    int restored = 0;
    for (CBN::ColorTap* p : parts) {
        const bool was = p->entity()->name() == firstName;
        EXPECT_EQ(p->isColored, was) << p->entity()->name();
        if (was) {
            ++restored;
            EXPECT_FLOAT_EQ(p->GetComponent<engine::SpriteRenderer>()->color.a, 1) << "restored but not shown";
        }
    }
    // Without this count the loop would also pass if no part bore the remembered name and nothing
    // was restored.
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(screen->Counter(), 1);

    for (CBN::ColorTap* p : parts)
        if (!p->isColored) ColorPart(*p);
    host.RunSeconds(1.5f);
    EXPECT_TRUE(screen->isGameOver);
    const auto* camera = static_cast<engine::RectTransform*>(engine::FindEntity("CameraButton")->transform());
    EXPECT_NEAR(camera->anchoredPosition().y, -250, 1) << "the camera button did not come down";
    Shot("cbn-picture-done");

    Tap("CameraButton");
    host.RunFrames(6);
    const fs::path album = engine::Paths::PicturesFolder() / CBN::ColoringScreenHandler::FolderName;
    int pictures = 0;
    // Iterating a missing folder would throw; this way the count stays 0 and the expectation below
    // reports it.
    if (fs::exists(album))
        for (const auto& f : fs::directory_iterator(album)) pictures += f.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
    host.RunSeconds(1);
    // The same pointer serves again because taking the picture does not change the scene.
    EXPECT_NEAR(camera->anchoredPosition().y, -250, 1) << "the camera button did not come back";
    EXPECT_EQ(engine::device::Alerts::OpenCount(), 1) << "one alert per picture saved";
    Tap("Button0");

    Tap(PluginManager::Instance->backButton().get());
    ASSERT_TRUE(SelectionReady());
    EXPECT_TRUE(fs::exists(data / "CBNThumbnails" / "CBNAnimals" / "Animals_2.png"));
    std::string why;
    const auto text = engine::ReadTextFile(data / "Color by Number" / "CBNAnimals_2.json");
    ASSERT_TRUE(text.has_value());
    const auto record = CBN::SingleCharacterInfo::FromJson(*text, why);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->colorCompleted);
    // A finished picture is stored with its counter back at 0 while its list still names every
    // part, so progress cannot be read from the counter alone.
    EXPECT_EQ(record->counter, 0);
    // Only the size of the list is used here; its pointers belong to the scene just left.
    EXPECT_EQ(record->coloredParts.size(), parts.size());
    EXPECT_EQ(AppErrors(log), 0u);
}
