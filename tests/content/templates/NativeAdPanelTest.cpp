// The native ad panel as a coloring screen will host it, with the shipped art and the test ads.
#include "content/templates/NativeAdPanel.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "app/framework/PluginManager.h"
#include "content/framework/FrameworkBuilder.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/host/Screenshot.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/NativeAdLoader.h"
#include "tests/support/AppFixture.h"

using AppServices::NativeAdLoader;
using VazeDuzOzadiv::PluginManager;

namespace {

class NativeAdPanelTest : public engine::testing::AppFixture {
protected:
    engine::RenderTexturePtr window;
    NativeAdLoader* loader = nullptr;

    void SetUp() override {
        AppFixture::SetUp();
        window = engine::RenderTexture::Make(1024, 768);
        window->Create();
        engine::Graphics::SetWindowTarget(window.get());
        engine::Settings::Set("ads.testAds", "true");
        // The framework comes with the first scene and stays, as in the app.
        engine::SceneManager::Register("First", [] {
            content::kit::EnsureEventSystem();
            content::BuildFrameworkEntity();
        });
        engine::SceneManager::Register("Coloring", [this] {
            content::kit::EnsureEventSystem();
            engine::RectTransform* canvas = content::kit::MakeCanvas("ColoringCanvas");
            content::kit::MakeStretchedImage(canvas, "Background",
                                             content::kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundColoring.png"));
            loader = content::templates::BuildNativeAdPanel(canvas);
            loader->enableNativeAd = true;
        });
        engine::SceneManager::LoadScene("First");
        RunSeconds(0.5f);
        engine::SceneManager::LoadScene("Coloring");
    }
    void Shot(const char* name) {
        const char* shots = std::getenv("ZORBEL_SHOT_DIR");
        if (!shots) return;
        std::string err;
        EXPECT_TRUE(engine::Screenshot::Save(*window, (std::filesystem::path(shots) / name).string(), err)) << err;
    }
};

TEST_F(NativeAdPanelTest, FillsWithTheTestAdBesideTheBackButton) {
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->AdHolder->activeSelf());
    ASSERT_TRUE(PluginManager::Instance);
    engine::Button* back = PluginManager::Instance->backButton().get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(loader->btnMang.get(), back->entity()->GetComponent<AppServices::BackButtonScaleManager>());
    back->entity()->SetActive(true);
    RunSeconds(2);
    ASSERT_TRUE(loader->adReady);

    engine::LogCapture log;
    loader->ShowNativeAd();
    RunSeconds(0.2f);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 0u);
    ASSERT_TRUE(loader->AdHolder->activeInHierarchy());
    EXPECT_FALSE(loader->TitleText->text.empty());
    EXPECT_EQ(loader->CostText->text, "Free");
    EXPECT_TRUE(loader->adImg->texture);
    EXPECT_TRUE(loader->adImg->raycastTarget) << "the icon takes the ad's taps";

    // Inside the screen, clear of the back button.
    engine::Vector3 card[4], button[4];
    static_cast<engine::RectTransform*>(loader->AdHolder->transform())->GetWorldCorners(card);
    static_cast<engine::RectTransform*>(back->transform())->GetWorldCorners(button);
    EXPECT_GE(card[0].x, button[2].x);
    EXPECT_LE(card[2].y, 768.5f);
    EXPECT_LE(card[2].x, 1024);
    Shot("native-ad-panel.png");

    loader->SetNativeAd(false);
    EXPECT_FALSE(loader->AdHolder->activeSelf());
}

}  // namespace
