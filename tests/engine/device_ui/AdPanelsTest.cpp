#include <memory>
#include <vector>
#include "DeviceUiTest.h"
#include "engine/device/BannerAd.h"
#include "engine/device/InterstitialAd.h"
#include "engine/device/RewardedAd.h"
#include "engine/device/ui/BannerPanel.h"
#include "engine/device/ui/FullscreenAdPanel.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using namespace engine::device;
using device::ui::BannerPanel;
using device::ui::FullscreenAdPanel;
using Events = std::vector<std::string>;

class AdPanelsTest : public DeviceUiTest {
protected:
    void SetUp() override {
        DeviceUiTest::SetUp();
        Settings::Set("ads.loadDelay", "0");
        Settings::Set("ads.testAds", "true");
    }
    void Watch(BannerAd& b) {
        b.onClicked = [this] { events.push_back("clicked"); };
        b.onOpened = [this] { events.push_back("opened"); };
        b.onClosed = [this] { events.push_back("closed"); };
    }
    void Watch(FullscreenAd& a) {
        a.onOpened = [this] { events.push_back("opened"); };
        a.onClicked = [this] { events.push_back("clicked"); };
        a.onClosed = [this] { events.push_back("closed"); };
    }
    Events Take() { return std::exchange(events, {}); }

    static Entity* Banner(const std::string& unit) { return Child(Overlay(BannerPanel::CanvasName), "Banner " + unit); }

    Events events;
};

TEST_F(AdPanelsTest, BannerStripSitsAtItsPositionAndSize) {
    // 1024 x 768 is half the reference: a point is one pixel.
    struct Case {
        AdPosition position;
        AdSize size;
        Rect expect;
    };
    const Case cases[] = {
        {AdPosition::Bottom, AdSize::Banner(), {352, 0, 320, 50}},
        {AdPosition::Top, AdSize::Banner(), {352, 718, 320, 50}},
        {AdPosition::TopLeft, AdSize::LargeBanner(), {0, 668, 320, 100}},
        {AdPosition::BottomRight, AdSize::Leaderboard(), {296, 0, 728, 90}},
        {AdPosition::Center, AdSize::MediumRectangle(), {362, 259, 300, 250}},
    };
    for (const Case& c : cases) {
        auto banner = BannerAd::Create("strip", c.size, c.position);
        banner->Load();
        Step();
        ASSERT_TRUE(banner->IsVisible());
        Entity* strip = Banner("strip");
        ASSERT_NE(strip, nullptr);
        Rect r = ScreenRect(strip);
        EXPECT_NEAR(r.x, c.expect.x, 0.5f);
        EXPECT_NEAR(r.y, c.expect.y, 0.5f);
        EXPECT_NEAR(r.width, c.expect.width, 0.5f);
        EXPECT_NEAR(r.height, c.expect.height, 0.5f);
        EXPECT_EQ(Child(strip, "Badge/Text")->GetComponent<Text>()->text, "Ad");
        banner->Destroy();
        Step();
        EXPECT_EQ(BannerPanel::OpenCount(), 0);
        EXPECT_EQ(FindEntity(BannerPanel::CanvasName), nullptr);
    }
}

TEST_F(AdPanelsTest, BannerTapClicksAndHideOrLossTakesTheStripAway) {
    auto top = BannerAd::Create("top", AdSize::Banner(), AdPosition::Top);
    auto bottom = BannerAd::Create("bottom", AdSize::Banner(), AdPosition::Bottom);
    Watch(*top);
    top->Load();
    bottom->Load();
    Step();
    EXPECT_EQ(BannerPanel::OpenCount(), 2);
    ASSERT_GT(Overlay(BannerPanel::CanvasName)->GetComponent<Canvas>()->sortingOrder, 1000);

    Tap(Banner("top"));
    EXPECT_EQ(Take(), (Events{"clicked", "opened", "closed"}));
    Tap({512, 384});  // between the strips: nothing
    EXPECT_TRUE(Take().empty());

    top->Hide();
    Step();
    EXPECT_EQ(Banner("top"), nullptr);
    top->Show();
    Step();
    EXPECT_NE(Banner("top"), nullptr);
    EXPECT_EQ(BannerPanel::OpenCount(), 2);

    bottom.reset();  // dropped without Destroy: its strip goes by itself
    Step(2);
    EXPECT_EQ(Banner("bottom"), nullptr);
    EXPECT_EQ(BannerPanel::OpenCount(), 1);
}

TEST_F(AdPanelsTest, InterstitialClosesAtOnceWithoutReward) {
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("inter", [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) { ad = a; });
    Step();
    ASSERT_TRUE(ad);
    Watch(*ad);
    ad->Show();
    Step();
    Entity* panel = Overlay(FullscreenAdPanel::CanvasName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Take(), (Events{"opened"}));
    Entity* close = Child(panel, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeSelf());
    Rect all = ScreenRect(Child(panel, "Body"));
    EXPECT_EQ(all.width, 1024);
    EXPECT_EQ(all.height, 768);

    Tap({512, 200});
    EXPECT_EQ(Take(), (Events{"clicked"}));
    Tap(close);
    Step();
    EXPECT_EQ(Take(), (Events{"closed"}));
    EXPECT_FALSE(FullscreenAdPanel::IsOpen());
    EXPECT_EQ(FindEntity(FullscreenAdPanel::CanvasName), nullptr);
}

TEST_F(AdPanelsTest, RewardedCountsDownThenCloseEarnsTheReward) {
    FullscreenAdPanel::rewardSeconds = 1;
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("rewarded", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    Step();
    ASSERT_TRUE(ad);
    Watch(*ad);
    std::vector<Reward> rewards;
    ad->Show([&](const Reward& r) { rewards.push_back(r); });
    Step();
    Entity* panel = Overlay(FullscreenAdPanel::CanvasName);
    ASSERT_NE(panel, nullptr);
    Entity* close = Child(panel, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(Child(panel, "Countdown/Text")->GetComponent<Text>()->text, "Reward in 1");
    Rect closeRect = ScreenRect(close);
    Tap(closeRect.center());  // too early: only the ad body is there
    EXPECT_EQ(Take(), (Events{"opened", "clicked"}));
    EXPECT_TRUE(FullscreenAdPanel::IsOpen());

    Step(60);
    EXPECT_TRUE(close->activeSelf());
    Tap(close);
    Step();
    EXPECT_EQ(Take(), (Events{"closed"}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "reward");
    EXPECT_FALSE(FullscreenAdPanel::IsOpen());
    FullscreenAdPanel::rewardSeconds = 5;
}

}  // namespace
}  // namespace engine::testing
