/*
 * Checks what ads look like and report on screen: banner strips, full-screen ads with and without
 * a reward, the room kept for a banner, and native ads shown in the app's own views. A test loads
 * an ad, steps frames until its panel is there, taps at screen positions and compares the events
 * that came back. The events of a watched ad collect in one list on the fixture, and Take empties
 * it between checks. SetUp removes the load delay and turns test ads on, which the fills in these
 * tests depend on.
 */
#include <memory>
#include <vector>
#include "DeviceUiTest.h"
#include "engine/device/BannerAd.h"
#include "engine/device/InterstitialAd.h"
#include "engine/device/RewardedAd.h"
#include "engine/device/ui/BannerPanel.h"
#include "engine/device/ui/BannerSpace.h"
#include "engine/device/ui/FullscreenAdPanel.h"
#include "engine/device/ui/NativeAdView.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/ui/RawImage.h"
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
    // Hands over the events since the last call and leaves the list empty, so each check sees only
    // what its own step caused.
    Events Take() { return std::exchange(events, {}); }

    // Gives null when that unit has no strip, which the tests use to see that one is gone.
    static Entity* Banner(const std::string& unit) { return Child(Overlay(BannerPanel::CanvasName), "Banner " + unit); }

    // Holds events in the order they fired, without saying which ad sent them, so a test watches
    // only one ad at a time.
    Events events;
};

TEST_F(AdPanelsTest, BannerStripSitsAtItsPositionAndSize) {
    // 1024 x 768 is half the reference: a point is one pixel.
    struct Case {
        AdPosition position;
        AdSize size;
        Rect expect;
    };
    // The rectangles count pixels from the bottom left. A top banner therefore starts at 768 - 50
    // = 718, and a middle one at (1024 - 320) / 2 = 352. At the right edge the leaderboard starts
    // at 1024 - 728 = 296. The medium rectangle is centred both ways: (1024 - 300) / 2 = 362 and
    // (768 - 250) / 2 = 259.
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
        // The strip carries a badge that marks it as an ad.
        EXPECT_EQ(Child(strip, "Badge/Text")->GetComponent<Text>()->text, "Ad");
        banner->Destroy();
        Step();
        EXPECT_EQ(BannerPanel::OpenCount(), 0);
        // The shared canvas has to go with its last strip, so that the next case starts without
        // one.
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
    // A single tap reports the whole visit, from the click to the return to the app.
    EXPECT_EQ(Take(), (Events{"clicked", "opened", "closed"}));
    // The strips cover only the lowest and the topmost 50 pixels, and this is the middle of the
    // screen.
    Tap({512, 384});  // between the strips: nothing
    EXPECT_TRUE(Take().empty());

    top->Hide();
    Step();
    EXPECT_EQ(Banner("top"), nullptr);
    top->Show();
    Step();
    EXPECT_NE(Banner("top"), nullptr);
    // Showing a hidden banner brings its strip back without a new load, and the other strip was
    // not touched.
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
    // Without a reward there is no countdown, so the close button is there from the first frame.
    EXPECT_TRUE(close->activeSelf());
    Rect all = ScreenRect(Child(panel, "Body"));
    EXPECT_EQ(all.width, 1024);
    EXPECT_EQ(all.height, 768);

    // The body covers the whole screen, so a tap away from the close button counts as a click on
    // the ad. It does not close the panel, as the next tap still finds the button.
    Tap({512, 200});
    EXPECT_EQ(Take(), (Events{"clicked"}));
    Tap(close);
    Step();
    EXPECT_EQ(Take(), (Events{"closed"}));
    EXPECT_FALSE(FullscreenAdPanel::IsOpen());
    EXPECT_EQ(FindEntity(FullscreenAdPanel::CanvasName), nullptr);
}

TEST_F(AdPanelsTest, RewardedCountsDownThenCloseEarnsTheReward) {
    // Shortened so that the 60 frames stepped below outlast the countdown.
    FullscreenAdPanel::rewardSeconds = 1;
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("rewarded", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    Step();
    ASSERT_TRUE(ad);
    Watch(*ad);
    // A list rather than a flag, so that a reward given twice would show.
    std::vector<Reward> rewards;
    ad->Show([&](const Reward& r) { rewards.push_back(r); });
    Step();
    Entity* panel = Overlay(FullscreenAdPanel::CanvasName);
    ASSERT_NE(panel, nullptr);
    Entity* close = Child(panel, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(Child(panel, "Countdown/Text")->GetComponent<Text>()->text, "Reward in 1");
    // Measured while the button is still inactive. The tap goes to where it will appear and
    // reaches the body behind, which is why a click is reported and the panel stays open.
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

// The room a screen keeps for the banner shows only while a banner is on screen.
TEST_F(AdPanelsTest, BannerSpaceShowsOnlyUnderABannerOnScreen) {
    Canvas* canvas = device::ui::MakeOverlayCanvas("Screen", 10);
    RectTransform* room = device::ui::MakeRect(canvas->transform(), "Backdrop", {0.5f, 0}, {0, 0}, {2048, 220});
    // BannerSpace sits on the room and switches what lies under it, so the test watches the child
    // Art.
    room->entity()->AddComponent<device::ui::BannerSpace>();
    Entity* art = device::ui::MakeStretched(room, "Art")->entity();
    Step();
    EXPECT_FALSE(art->activeSelf());

    struct Case { const char* name; bool testAds; bool hidden; bool shown; };
    // Showing takes both a fill and a banner that is not hidden. Turning test ads off is what
    // gives the case without a fill.
    for (const Case& c : std::vector<Case>{{"filled and shown", true, false, true},
                                           {"filled but hidden", true, true, false},
                                           {"no fill", false, false, false}}) {
        SCOPED_TRACE(c.name);
        Settings::Set("ads.testAds", c.testAds ? "true" : "false");
        auto banner = BannerAd::Create("strip", AdSize::Banner(), AdPosition::Bottom);
        // Hidden before the load, so the fill that comes later must not put it on screen.
        if (c.hidden) banner->Hide();
        banner->Load();
        Step(2);  // here the service answers after the frame; the room follows on the next
        EXPECT_EQ(art->activeSelf(), c.shown);
        EXPECT_EQ(Ads::IsBannerShowing(), c.shown);
        banner->Destroy();
        // The service knows at once that the banner is gone, while the room needs one more frame
        // to follow.
        EXPECT_FALSE(Ads::IsBannerShowing());
        Step();
        EXPECT_FALSE(art->activeSelf()) << "gone with its banner";
    }
}

TEST_F(AdPanelsTest, NativeViewTapIsTheAdsClick) {
    Canvas* canvas = device::ui::MakeOverlayCanvas("Screen", 10);
    auto* icon = device::ui::MakeRect(canvas->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {200, 200})
                     ->entity()->AddComponent<RawImage>();
    // Turned off so that the check after registering can show that the ad turns it on. Without it
    // the icon would not receive taps.
    icon->raycastTarget = false;
    auto* choices = device::ui::MakeRect(canvas->transform(), "AdChoices", {1, 1}, {-40, -40}, {48, 48})
                        ->entity()->AddComponent<RawImage>();
    std::shared_ptr<NativeAd> ad;
    auto loader = AdLoader::ForNativeAd("native");
    loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd> a) { ad = std::move(a); };
    loader->onNativeAdClicked = [this] { events.push_back("loader heard the click"); };
    loader->LoadAd();
    loader.reset();  // the app may let go: the ad keeps what it needs
    Step();
    ASSERT_TRUE(ad);
    ad->onClicked = [this] { events.push_back("clicked"); };
    ad->onImpression = [this] { events.push_back("impression"); };
    ASSERT_TRUE(ad->RegisterIconImageObject(icon->entity()));
    ASSERT_TRUE(ad->RegisterAdChoicesLogoObject(choices->entity()));
    // A null view is turned down with false, and the ad goes on working with the views it has.
    EXPECT_FALSE(ad->RegisterHeadlineTextObject(nullptr));
    EXPECT_TRUE(icon->raycastTarget);
    // Registering the logo view also puts the ad's own texture on it.
    EXPECT_EQ(choices->texture, ad->GetAdChoicesLogoTexture());
    Step();
    EXPECT_EQ(Take(), Events{"impression"}) << "one impression for all the views";

    Tap(icon->entity());
    // The ad's own handler hears the click before the loader's. The loader's still runs although
    // the test has let the loader go.
    EXPECT_EQ(Take(), (Events{"clicked", "loader heard the click"}));
    Tap({100, 100});  // off the views: nothing
    EXPECT_TRUE(Take().empty());
    ad->Destroy();
    // The icon is still on screen, but a destroyed ad no longer listens to it.
    Tap(icon->entity());
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::testing
