// The overlay canvas as the first scene builds it, with the shipped art. With ZORBEL_SHOT_DIR set,
// each panel is also saved there as a PNG of a 1024 x 768 window, for a person to look at.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include "app/framework/AudioHandler.h"
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "content/framework/OverlayBuilder.h"
#include "engine/anim/Install.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/host/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppFixture.h"

namespace {

using VazeDuzOzadiv::PluginManager;
void Step(int frames = 1) { engine::testing::AppFixture::StepFrames(frames); }

// The overlay canvas draws straight to the screen, so its world corners are already window pixels
// and can be used as touch positions. A rect over the whole 1024 x 768 window gives (512, 384).
engine::Vector2 ScreenCentre(engine::Component* c) {
    engine::Vector3 corners[4];
    dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The press and the release fall in separate frames, so the UI sees both; a tap therefore moves
// the world on by two frames.
void Tap(engine::Component* c) {
    const engine::Vector2 p = ScreenCentre(c);
    engine::InputInjector::TouchBegin(0, p.x, p.y);
    Step();
    engine::InputInjector::TouchEnd(0, p.x, p.y);
    Step();
}

// Returns the first match, or null when no button has the name. Tap needs a real component, so a
// name passed on to it must exist under the root.
engine::Button* FindButton(engine::Entity* root, const std::string& name) {
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->entity()->name() == name) return b;
    return nullptr;
}

class OverlayBuilderTest : public engine::testing::AppFixture {
protected:
    std::filesystem::path dir;
    engine::RenderTexturePtr window;
    engine::Entity* fw = nullptr;
    engine::Entity* overlay = nullptr;
    PluginManager* pm = nullptr;

    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir();
        window = engine::RenderTexture::Make(1024, 768);
        window->Create();
        engine::Graphics::SetWindowTarget(window.get());
        // Pins the date, so that whatever reads the engine's clock gives the same result on any
        // day the tests run.
        engine::Clock::SetFixed(2026, 6, 15);

        // The scene's build makes nothing; the event system, the framework and the overlay are
        // added by hand after the load.
        engine::SceneManager::Register("Scene1_HomeScreen", [] {});
        engine::SceneManager::LoadScene("Scene1_HomeScreen");
        engine::Entity::Create("EventSystem")->AddComponent<engine::EventSystem>();
        fw = engine::Entity::Create("Framework");
        fw->AddComponent<engine::AudioSource>()->SetLoop(true);
        fw->AddComponent<engine::AudioSource>();
        fw->AddComponent<VazeDuzOzadiv::AudioHandler>();
        fw->AddComponent<VazeDuzOzadiv::SceneHandler>();
        // The framework entity is handed in because the panels' handlers live on it: SetUp itself
        // adds only the audio and scene handlers, and the tests find the popup, gate, settings and
        // touch handlers there too. PluginManager goes on last, when the rest is in place.
        overlay = content::BuildOverlayCanvas(fw);
        pm = fw->AddComponent<PluginManager>();
        Step(2);
    }

    // One picture stands for the whole set: if the catalog lacks it, the art test is skipped
    // rather than failed.
    static bool ArtShipped() { return engine::Catalog::Find("Assets/Sprites/UI/PopupFrame.png").has_value(); }

    /// A scene behind the overlay, so the dimming shows over something.
    void SceneBehind() {
        engine::Entity* e = engine::Entity::Create<engine::RectTransform>("SceneCanvas");
        // Sizes the canvas at once, so the background has a rect to stretch over before the first
        // frame.
        e->AddComponent<engine::Canvas>()->UpdateRect();
        engine::Entity* bg = engine::Entity::Create<engine::RectTransform>("Background", e->transform());
        dynamic_cast<engine::RectTransform*>(bg->transform())->StretchToParent();
        auto* image = bg->AddComponent<engine::Image>();
        std::string err;
        if (auto loc = engine::Catalog::Find("Assets/Sprites/Home/HomeBackground.png"))
            image->sprite = engine::Assets::LoadNow<engine::Sprite>(*loc, err);
        // With no picture in the catalog, or one that fails to load, a flat light blue stands in.
        // The load error is dropped on purpose: the backdrop is not what is being tested.
        if (!image->sprite) image->color = engine::Color(0.56f, 0.86f, 1, 1);
    }

    // Does nothing unless the variable is set. A picture that can't be saved fails the test, with
    // the reason, but the remaining panels are still run.
    void Shot(const char* name) {
        const char* shots = std::getenv("ZORBEL_SHOT_DIR");
        if (!shots) return;
        std::string err;
        EXPECT_TRUE(engine::Screenshot::Save(*window, (std::filesystem::path(shots) / name).string(), err)) << err;
    }
};

TEST_F(OverlayBuilderTest, WiresEveryHandlerToItsPanel) {
    auto* popup = fw->GetComponent<VazeDuzOzadiv::PopUpDialogHandler>();
    auto* gate = fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>();
    auto* settings = fw->GetComponent<VazeDuzOzadiv::SettingsHandler>();
    auto* touch = fw->GetComponent<VazeDuzOzadiv::TouchBlockHandler>();
    ASSERT_TRUE(popup && gate && settings && touch);
    EXPECT_TRUE(popup->popUpDailog && popup->titleField && popup->messageField && popup->positiveBtn && popup->negativeBtn);
    EXPECT_TRUE(settings->settings && settings->musicToggleBtn && settings->soundsToggleBtn);
    // Four places for digits and ten keys; the gate test below relies on both counts.
    EXPECT_EQ(gate->inputTexts().size(), 4u);
    EXPECT_EQ(gate->inputButtons().size(), 10u);

    auto* canvas = overlay->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);   // 1024 x 768 against 2048 x 1536
    EXPECT_EQ(VazeDuzOzadiv::CommonCanvasHandler::Instance.get(), overlay->GetComponent<VazeDuzOzadiv::CommonCanvasHandler>());
    // The blocker is the last child, over every panel.
    engine::Transform* ct = overlay->transform();
    // Later siblings lie over earlier ones, so a panel added after the blocker would still take
    // touches while the blocker is up.
    EXPECT_EQ(ct->GetChild(ct->childCount() - 1)->entity(), touch->touchBlockPanel.get());
    EXPECT_FALSE(pm->IsTouchEnabled());

    // Plain rects; the panels' art is checked as each opens (PanelArtIsHeldOnlyWhileThePanelIsUp).
    for (engine::Image* image : overlay->GetComponentsInChildren<engine::Image>(true)) {
        const std::string& n = image->entity()->name();
        const bool plain = n == "BackgroundPanel" || n == "TouchBlockPanel" || n == "PopUpDialog" ||
                           n == "ParentalGate" || n == "Settings";
        // Fails only for a plain rect that has a sprite. Any other image passes, with or without
        // one, since its art comes and goes with its panel.
        EXPECT_TRUE(!plain || !image->sprite) << n;
    }
}

// Each panel's art is held only while the panel is up: let go at start and after every close, and
// back, every image with its sprite, from the first frame the panel is drawn.
TEST_F(OverlayBuilderTest, PanelArtIsHeldOnlyWhileThePanelIsUp) {
    if (!ArtShipped()) GTEST_SKIP() << "no shipped art";
    auto* common = overlay->GetComponent<VazeDuzOzadiv::CommonCanvasHandler>();
    auto* gate = fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>();
    struct Case {
        const char* name;
        engine::Entity* panel;
        std::function<void()> show;
        std::function<void()> hide;
    };
    const Case cases[] = {
        {"popup", fw->GetComponent<VazeDuzOzadiv::PopUpDialogHandler>()->popUpDailog.get(),
         [&] { pm->ShowPopUpWithSingleButton("No Internet", "Please check your connection.", "OK", [] {}); },
         [&] { pm->HidePopUpDialog(); }},
        {"gate", gate->parentalGate.get(), [&] { pm->ShowParentalGate([] {}); }, [&] { gate->HideParentalGate(); }},
        {"settings", fw->GetComponent<VazeDuzOzadiv::SettingsHandler>()->settings.get(), [&] { pm->ShowSettings(); },
         [&] { pm->HideSettings(); }},
    };
    // The panels' roots are clear rects that swallow touches: they have no art.
    auto artImages = [](engine::Entity* panel) {
        std::vector<engine::Image*> images = panel->GetComponentsInChildren<engine::Image>(true);
        // Drops the panel's own image, which would otherwise fail the check that every image has a
        // sprite.
        std::erase_if(images, [panel](engine::Image* i) { return i->entity() == panel; });
        return images;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round shows that art let go on a close comes back on the next opening and is
        // let go again. Its opening checks also look at the state the first close left.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_TRUE(common->ArtReleased(c.panel));
            for (engine::Image* image : artImages(c.panel)) EXPECT_FALSE(image->sprite) << image->entity()->name();

            c.show();
            int waited = 0;
            // Stops at the first frame the panel is active, so art that turned up a frame later
            // would be caught below. The limit of 10 ends the wait for a panel that never opens;
            // the count then fails the check for 2.
            for (; !c.panel->activeInHierarchy() && waited < 10; ++waited) Step();
            EXPECT_LE(waited, 2) << "the panel waited too long for its art";
            // Weak pointers, because a shared one held here would keep the textures alive and the
            // expiry check after the close could never pass.
            std::vector<std::weak_ptr<engine::Texture2D>> pixels;
            for (engine::Image* image : artImages(c.panel)) {
                // An assert rather than an expect, as the next line reads through the sprite.
                ASSERT_TRUE(image->sprite) << image->entity()->name() << " drawn without its art";
                pixels.push_back(image->sprite->texture());
            }
            // Weak pointers have no order of their own, so owner_before compares what they share
            // ownership of. Sorting puts copies for the same texture side by side, and unique then
            // keeps one: ten keys with one picture count once. Two are equal when neither comes
            // before the other.
            std::sort(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.owner_before(b); });
            pixels.erase(std::unique(pixels.begin(), pixels.end(),
                                     [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); }),
                         pixels.end());
            if (c.panel == gate->parentalGate.get()) {
                // The body, the slot, the key and the close button: ten keys share one picture.
                EXPECT_EQ(pixels.size(), 4u);
            }
            // Lets the opening motion finish before the close is asked for; the same wait after
            // the close lets the panel go inactive and drop its art.
            Step(40);
            c.hide();
            Step(40);
            EXPECT_FALSE(c.panel->activeSelf());
            for (const auto& p : pixels) EXPECT_TRUE(p.expired()) << "a closed panel's pixels are still held";
        }
    }
}

TEST_F(OverlayBuilderTest, PrivacyAndTermsAskTheGateFirst) {
    engine::Settings::Set(PluginManager::SiteUrlSetting, "https://zorbel.example");
    engine::Settings::Set("links.dryRun", "true");
    auto* gate = fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>();
    struct Case {
        const char* button;
        const char* page;
    };
    for (const Case& c : {Case{"PrivacyButton", "privacypolicy.php"}, Case{"TermsButton", "terms_of_service.php"}}) {
        SCOPED_TRACE(c.button);
        pm->ShowSettings();
        Step(40);
        // Starts afresh for each button, after the settings are open, so only lines written from
        // this tap onwards count.
        engine::LogCapture log;
        Tap(FindButton(overlay, c.button));
        Step(40);
        ASSERT_TRUE(gate->parentalGate->activeSelf());
        // The gate is up and the page has not been logged yet: the link has to wait for the
        // answer.
        EXPECT_FALSE(log.Contains(c.page));
        // Keys 1 to 9 sit at indices 0 to 8 and 0 sits last, at 9, so 1, 9, 8, 5 tap indices 0, 8,
        // 7, 4. No confirm key is tapped: the fourth digit completes the entry.
        for (int digit : {1, 9, 8, 5}) Tap(gate->inputButtons().at(digit == 0 ? 9 : digit - 1).get());
        Step(40);
        EXPECT_TRUE(log.Contains(c.page));
        pm->HideSettings();
        Step(40);
    }
}

TEST_F(OverlayBuilderTest, SupportButtonOpensTheMail) {
    std::vector<std::string> sent;
    // The handler sends mail through a replaceable function, so the test catches the message in a
    // list instead of opening a mail app.
    VazeDuzOzadiv::SettingsHandler::SendEmail = [&](std::string_view m) { sent.emplace_back(m); };
    pm->ShowSettings();
    Step(40);
    Tap(FindButton(overlay, "SupportButton"));
    // No frames are run after the tap, so the mail must go out with the press itself, and only
    // once.
    EXPECT_EQ(sent, std::vector<std::string>{""});
}

TEST_F(OverlayBuilderTest, PanelsAsAPersonSeesThem) {
    SceneBehind();
    struct Case {
        const char* file;
        std::function<void()> show;
        std::function<void()> hide;
    };
    const Case cases[] = {
        {"popup_double.png",
         [&] {
             pm->ShowPopUpWithDoubleButton("Save your picture?", "Your drawing will be kept in the gallery so you can color it again later.",
                                           "Save", [] {}, "Not now", [] {});
         },
         [&] { pm->HidePopUpDialog(); }},
        {"popup_single.png", [&] { pm->ShowPopUpWithSingleButton("No Internet", "Please check your connection and try again.", "OK", [] {}); },
         [&] { pm->HidePopUpDialog(); }},
        {"gate.png",
         [&] {
             pm->ShowParentalGate([] {});
             // Lets the gate open fully before any key is pressed.
             Step(40);
             auto* gate = fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>();
             // Calls the handler directly instead of tapping. Two digits of the four leave the
             // entry half filled, so the gate stays up for the picture.
             gate->OnButtonClicked(1);
             gate->OnButtonClicked(9);
         },
         [&] { fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>()->HideParentalGate(); }},
        {"settings.png", [&] { pm->ShowSettings(); },
         [&] { pm->HideSettings(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.show();
        Step(40);
        // With the panel open and at rest, no touch block may be left over it, or its buttons
        // would not answer.
        EXPECT_FALSE(pm->IsTouchEnabled());
        Shot(c.file);
        c.hide();
        Step(40);
    }
    // Half-way through a drop-in, for the motion.
    pm->ShowSettings();
    Step(12);
    Shot("settings_dropping.png");
}

// A wide window gives the canvas the least height (match 0.5): every panel must still fit.
TEST_F(OverlayBuilderTest, PanelsFitAWideScreen) {
    // SetUp built the overlay for 1024 x 768, so the canvas must also follow a change of window.
    // The ratios are now 1280 / 2048 = 0.625 and 720 / 1536 = 0.469. A scale between them leaves
    // the canvas less than 1536 units high, which is what squeezes the panels.
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    window = engine::RenderTexture::Make(1280, 720);
    window->Create();
    engine::Graphics::SetWindowTarget(window.get());
    SceneBehind();
    auto* gate = fw->GetComponent<VazeDuzOzadiv::ParentalGateHandler>();
    auto* settings = fw->GetComponent<VazeDuzOzadiv::SettingsHandler>();
    auto* popup = fw->GetComponent<VazeDuzOzadiv::PopUpDialogHandler>();
    struct Case {
        const char* file;
        std::function<void()> show;
        engine::Entity* panel;
    };
    const Case cases[] = {
        {"gate_wide.png", [&] { pm->ShowParentalGate([] {}); }, gate->parentalGate.get()},
        {"settings_wide.png", [&] { pm->ShowSettings(); }, settings->settings.get()},
        {"popup_wide.png", [&] { pm->ShowPopUpWithNoButton("Please wait", "Getting your pictures ready..."); },
         popup->popUpDailog.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.show();
        Step(40);
        Shot(c.file);
        // Every rect is checked, not just the frame, so a child that sticks out of its panel is
        // caught as well.
        for (auto* rt : c.panel->GetComponentsInChildren<engine::RectTransform>()) {
            engine::Vector3 corners[4];
            rt->GetWorldCorners(corners);
            if (rt->entity() == c.panel) continue;   // the full-screen root
            // Corner 0 is the lower left and corner 2 the upper right. Half a pixel of slack on
            // each side allows for rounding, so a top edge at 720.4 passes and one at 721 fails.
            EXPECT_GE(corners[0].y, -0.5f) << rt->entity()->name();
            EXPECT_LE(corners[2].y, 720.5f) << rt->entity()->name();
            EXPECT_GE(corners[0].x, -0.5f) << rt->entity()->name();
            EXPECT_LE(corners[2].x, 1280.5f) << rt->entity()->name();
        }
        // Hides all three, whichever was shown, so hiding a panel that is already closed has to do
        // no harm.
        gate->HideParentalGate();
        pm->HideSettings();
        pm->HidePopUpDialog();
        Step(40);
    }
}

}  // namespace
