// The native ad panel as a coloring screen will host it, with the shipped art and the test ads.
#include "content/templates/NativeAdPanel.h"
#include <gtest/gtest.h>
#include "app/framework/PluginManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/NativeAdLoader.h"
#include "tests/content/templates/ScreenFixture.h"

using AppServices::NativeAdLoader;
using VazeDuzOzadiv::PluginManager;

namespace {

class NativeAdPanelTest : public content_templates_test::ScreenFixture {
protected:
    // Belongs to the scene's canvas, and stays null until the builder given to LoadScreen has run.
    NativeAdLoader* loader = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        // Set before LoadScreen, so the test ads are already chosen when the panel is built.
        engine::Settings::Set("ads.testAds", "true");
        LoadScreen([this](engine::RectTransform* canvas) {
            loader = content::templates::BuildNativeAdPanel(canvas);
            loader->enableNativeAd = true;
        });
    }
};

TEST_F(NativeAdPanelTest, FillsWithTheTestAdBesideTheBackButton) {
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->AdHolder->activeSelf());
    ASSERT_TRUE(PluginManager::Instance);
    // The back button comes with the framework entity of the first scene, which stays through the
    // switch to the coloring scene, so it is reached through PluginManager and not through the
    // panel.
    engine::Button* back = PluginManager::Instance->backButton().get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(loader->btnMang.get(), back->entity()->GetComponent<AppServices::BackButtonScaleManager>());
    back->entity()->SetActive(true);
    RunSeconds(2);
    ASSERT_TRUE(loader->adReady);

    // Capturing starts once the ad is ready, so only errors logged from the showing onward count.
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
    // Corner 0 is the bottom left and corner 2 the top right, so the card's left edge may not lie
    // left of the button's right edge.
    EXPECT_GE(card[0].x, button[2].x);
    EXPECT_LE(card[2].y, 768.5f);
    EXPECT_LE(card[2].x, 1024);
    Shot("native-ad-panel.png");

    // Turning the ad off must hide the holder within the call, as no frame runs before the check.
    loader->SetNativeAd(false);
    EXPECT_FALSE(loader->AdHolder->activeSelf());
}

}  // namespace
