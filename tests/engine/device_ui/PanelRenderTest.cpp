/*
 * Renders device panels into an off-screen window and samples single pixels against the palette.
 * SetUp places a white canvas behind the panels, a test opens one, and Frame draws it into the
 * window's pixel buffer. Sample points come from ScreenRect, so they follow the layout instead of
 * repeating it. Two environment variables swap in real art and save pictures for viewing by eye.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include "DeviceUiTest.h"
#include "engine/device/BannerAd.h"
#include "engine/device/RewardedAd.h"
#include "engine/device/ui/Alerts.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// The panels drawn into a 1024 x 768 window over a plain white app canvas.
class PanelRenderTest : public DeviceUiTest {
protected:
    void SetUp() override {
        // The base fixture has to be up before entities are created and the window target is set.
        // The background Image gets no sprite or colour, which makes the app a plain white surface
        // that dimming and overdraw show up against.
        DeviceUiTest::SetUp();
        window = RenderTexture::Make(1024, 768);
        window->Create();
        Graphics::SetWindowTarget(window.get());
        Entity* app = Entity::Create<RectTransform>("AppCanvas");
        app->AddComponent<Canvas>();
        Entity* bg = Entity::Create<RectTransform>("Background", app->transform());
        static_cast<RectTransform*>(bg->transform())->StretchToParent();
        bg->AddComponent<Image>();
        // ZORBEL_PANEL_CONTENT=<baked content folder> draws them with the shipped art instead, to
        // look at with ZORBEL_PANEL_SHOTS; the colour checks below expect the plain shapes.
        if (const char* content = std::getenv("ZORBEL_PANEL_CONTENT")) {
            gfx::InstallAssetLoaders();
            // Clearing first leaves only the entries of the folder's own catalog.
            Catalog::Clear();
            Catalog::Load(std::filesystem::path(content) / "catalog.json");
        }
    }
    void TearDown() override {
        // Graphics holds a raw pointer to the window, so it is detached while the texture is still
        // alive; the member releases it only when the fixture object is destroyed.
        Graphics::SetWindowTarget(nullptr);
        DeviceUiTest::TearDown();
    }
    void Frame(const char* name) {
        Color32* px = window->colorBuffer8();
        // Opaque black is a colour the white app never shows by itself, so an area the frame fails
        // to draw fails the colour checks instead of passing on old pixels.
        std::fill(px, px + 1024 * 768, Color32{0, 0, 0, 255});
        // With real art, three extra frames give the sprite loads time to arrive before the
        // picture that counts.
        if (std::getenv("ZORBEL_PANEL_CONTENT")) Step(3);
        Step();
        // ZORBEL_PANEL_SHOTS=<folder> keeps a picture of each panel to look at.
        if (const char* dir = std::getenv("ZORBEL_PANEL_SHOTS")) {
            // The error text is dropped: a picture that can't be saved does not fail the test.
            std::string error;
            png::SaveFile(std::string(dir) + "/" + name + ".png", window->colorBuffer8(), 1024, 768, false, error);
        }
    }
    Color32 At(Vector2 p) const {
        // Coordinates are cut to whole pixels and the rows are 1024 wide, so {5, 763} reads index
        // 763 * 1024 + 5 = 781317. There is no bounds check, so a caller must stay inside 1024 x
        // 768.
        return window->colorBuffer8()[static_cast<int>(p.x) + static_cast<int>(p.y) * 1024];
    }
    // The palette colour is first converted to bytes, then red, green and blue are each compared
    // on their own. With the default tolerance 100 matches 106 but not 107. Alpha is not compared.
    static bool Near(Color32 a, Color c, int tolerance = 6) {
        Color32 b = c;
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    RenderTexturePtr window;
};

TEST_F(PanelRenderTest, AlertDimsTheAppAndDrawsItsPanelAndButtons) {
    device::Alerts::Show("Saved!", "Your picture is in the gallery.", {"Later", "Share"});
    Frame("alert");
    Entity* canvas = Overlay("AlertCanvas");
    ASSERT_NE(canvas, nullptr);
    Color32 corner = At({5, 5});
    EXPECT_LT(corner.r, 200) << "the backdrop dims the white app";
    // The two bounds together ask for a dimmed white: below 200 proves the backdrop is there,
    // above 60 proves the app still shows through it.
    EXPECT_GT(corner.r, 60);
    Rect dialog = ScreenRect(Child(canvas, "Dialog"));
    EXPECT_TRUE(Near(At({dialog.x + 40, dialog.center().y}), device::ui::Palette::Panel));
    // A button's face away from its label.
    Rect later = ScreenRect(Child(canvas, "Dialog/Button0"));
    EXPECT_TRUE(Near(At({later.x + 20, later.center().y}), device::ui::Palette::Decline));
    // Its corner is rounded off: the panel shows through there.
    EXPECT_TRUE(Near(At({later.x + 1, later.y + 1}), device::ui::Palette::Panel, 20));
}

TEST_F(PanelRenderTest, BannerStripAndFormDraw) {
    // Both settings go in before the load, so the ad is a test ad with no delay and a single step
    // is enough for it to arrive.
    Settings::Set("ads.loadDelay", "0");
    Settings::Set("ads.testAds", "true");
    auto banner = device::BannerAd::Create("shot", device::AdSize::Banner(), device::AdPosition::Bottom);
    banner->Load();
    Step();
    Frame("banner");
    Rect strip = ScreenRect(Child(Overlay("BannerCanvas"), "Banner shot"));
    // Samples 130 pixels right of the middle, to read the strip's fill rather than what is drawn
    // at its centre.
    EXPECT_TRUE(Near(At({strip.center().x + 130, strip.center().y}), device::ui::Palette::AdFill));
    EXPECT_EQ(At({512, 400}), (Color32{255, 255, 255, 255})) << "the app above the strip is untouched";

    Settings::Set("consent.required", "true");
    device::Consent::Update(false, nullptr);
    // Update's result arrives through the main thread queue, so it is drained before the form is
    // asked for.
    MainThread::Drain();
    device::Consent::LoadAndShowIfRequired(nullptr);
    Frame("consent");
    ASSERT_NE(Overlay("ConsentCanvas"), nullptr);
    Rect agree = ScreenRect(Child(Overlay("ConsentCanvas"), "Panel/Agree"));
    EXPECT_TRUE(Near(At({agree.x + 20, agree.center().y}), device::ui::Palette::Agree));
}

TEST_F(PanelRenderTest, RewardedPanelCoversTheScreen) {
    Settings::Set("ads.loadDelay", "0");
    Settings::Set("ads.testAds", "true");
    std::shared_ptr<device::RewardedAd> ad;
    // The callback stores the ad in a local captured by reference; the step below lets it arrive,
    // and the assertion guards the call to Show.
    device::RewardedAd::Load("shot", [&](std::shared_ptr<device::RewardedAd> a, std::optional<device::AdError>) { ad = a; });
    Step();
    ASSERT_TRUE(ad);
    ad->Show(nullptr);
    Step();
    Frame("rewarded");
    Entity* panel = Overlay("FullscreenAdCanvas");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Near(At({512, 20}), device::ui::Palette::AdFill));
    EXPECT_TRUE(Near(At({5, 763}), device::ui::Palette::AdFill)) << "corner of the screen, beside the badge";
    Rect badge = ScreenRect(Child(panel, "Badge"));
    EXPECT_TRUE(Near(At({badge.x + 8, badge.center().y}), device::ui::Palette::AdBadge));
}

}  // namespace
}  // namespace engine::testing
