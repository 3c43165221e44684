/*
 * Drives banner, interstitial and rewarded ads on a simulated clock and checks the exact order of
 * what they raise. Time moves only through Ads::Update(seconds), so a load, show or close stays
 * pending until the test steps it. The ad callbacks and the presenters write into one events list,
 * which lets a test compare when the panel appears with when "opened" or "paid" is raised; Take()
 * empties that list between steps. For fullscreen ads the fixture keeps the presenter's closed
 * callback, and the test calls it to play the user's dismissal.
 */
#include "DeviceTest.h"
#include "engine/device/Ads.h"
#include "engine/device/BannerAd.h"
#include "engine/device/InterstitialAd.h"
#include "engine/device/RewardedAd.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace engine::device;

namespace {

class AdsTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // Without this setting a load ends in NoFill, as the table in
        // LoadsFailAfterTheConfiguredDelay shows.
        Settings::Set("ads.testAds", "true");
        Ads::SetBannerPresenter([this](const BannerAd&, bool visible) { events.push_back(visible ? "panel on" : "panel off"); });
        // Keeps the callback instead of calling it, so a test chooses when the ad ends and whether
        // it was watched to the end (true) or left early (false).
        Ads::SetFullscreenPresenter([this](FullscreenAd&, std::function<void(bool)> closed) {
            events.push_back("panel");
            close = std::move(closed);
        });
    }

    void Watch(BannerAd& b) {
        b.onLoaded = [this] { events.push_back("loaded"); };
        // The code goes in as its integer, so tests can build the expected string from AdErrorCode
        // without a name table.
        b.onLoadFailed = [this](const AdError& e) { events.push_back("failed " + std::to_string(int(e.code))); };
        b.onOpened = [this] { events.push_back("opened"); };
        b.onClicked = [this] { events.push_back("clicked"); };
        b.onClosed = [this] { events.push_back("closed"); };
        b.onImpression = [this] { events.push_back("impression"); };
        b.onPaid = [this](const AdValue& v) { events.push_back("paid " + v.currencyCode); };
    }
    void Watch(FullscreenAd& a) {
        a.onOpened = [this] { events.push_back("opened"); };
        a.onShowFailed = [this](const AdError& e) { events.push_back("show failed " + std::to_string(int(e.code))); };
        a.onClicked = [this] { events.push_back("clicked"); };
        a.onClosed = [this] { events.push_back("closed"); };
        a.onImpression = [this] { events.push_back("impression"); };
        a.onPaid = [this](const AdValue&) { events.push_back("paid"); };
    }
    // Events raised since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Loads a fullscreen ad and steps the clock by the default delay of one second, which brings
    // the answer. The callback writes to a local by reference, so that Update has to run before
    // the return. Returns null if the load failed, which is why callers assert on the result
    // first.
    template <class Ad>
    std::shared_ptr<Ad> LoadFullscreen(const std::string& id) {
        std::shared_ptr<Ad> got;
        Ad::Load(id, [&](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            EXPECT_FALSE(error.has_value());
            got = std::move(ad);
        });
        Ads::Update(1.0);
        EXPECT_TRUE(got);
        // Watched only after loading, so the events of a fullscreen ad begin with its show.
        if (got) Watch(*got);
        return got;
    }

    std::vector<std::string> events;
    std::function<void(bool)> close;
};

using Events = std::vector<std::string>;

TEST_F(AdsTest, InitializeAnswersAtTheNextUpdateEveryTime) {
    int answers = 0;
    Ads::AdapterStatusMap last;
    auto done = [&](const Ads::AdapterStatusMap& m) { ++answers, last = m; };
    Ads::Initialize(done);
    EXPECT_FALSE(Ads::IsInitialized());
    // Zero seconds are enough: the answer waits for an update, not for time to pass.
    Ads::Update(0);
    EXPECT_TRUE(Ads::IsInitialized());
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last.begin()->second.state, AdapterStatus::State::Ready);
    // A repeated Initialize reports the state of that moment: the same adapter that was Ready now
    // answers NotReady.
    Http::SetOffline(true);
    Ads::Initialize(done);
    Ads::Update(0);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(last.begin()->second.state, AdapterStatus::State::NotReady);
    // The offline switch is a static of Http, not one of this fixture's settings, so the test
    // turns it back itself.
    Http::SetOffline(false);

    Ads::SetChildDirected(ChildDirected::Yes);
    EXPECT_EQ(Ads::GetChildDirected(), ChildDirected::Yes);
}

TEST_F(AdsTest, BannerLifecycle) {
    auto banner = BannerAd::Create("banner-home", AdSize::Banner(), AdPosition::Bottom);
    Watch(*banner);
    banner->Load();
    Ads::Update(0.5);
    EXPECT_EQ(Take(), Events{});
    Ads::Update(0.5);  // the default delay is one second
    EXPECT_EQ(Take(), (Events{"loaded", "panel on", "impression", "paid USD"}));
    EXPECT_TRUE(banner->IsVisible());

    banner->Hide();
    banner->Show();
    EXPECT_EQ(Take(), (Events{"panel off", "panel on"})) << "one impression per load";
    banner->ReportClick();
    EXPECT_EQ(Take(), (Events{"clicked", "opened"}));
    // The close that follows a click is raised by the next update, not inside ReportClick.
    Ads::Update(0);
    EXPECT_EQ(Take(), Events{"closed"});

    // The banner is already on screen, so the refresh raises no second "panel on".
    banner->Load();  // a refresh records a new impression
    Ads::Update(1);
    EXPECT_EQ(Take(), (Events{"loaded", "impression", "paid USD"}));

    // Destroy drops the load still under way and takes the panel down. The later Load and Show
    // have no effect, so "panel off" is the only event left.
    banner->Load();
    banner->Destroy();
    Ads::Update(5);
    banner->Load();
    banner->Show();
    Ads::Update(5);
    EXPECT_EQ(Take(), Events{"panel off"}) << "nothing after Destroy";
}

TEST_F(AdsTest, HiddenBannerShowsOnlyWhenAsked) {
    auto banner = BannerAd::Create("banner-top", AdSize::LargeBanner(), AdPosition::Top);
    Watch(*banner);
    // Hide before the load is remembered: the ad loads without a panel, and the impression and
    // payment wait for Show.
    banner->Hide();
    banner->Load();
    Ads::Update(1);
    EXPECT_EQ(Take(), Events{"loaded"});
    EXPECT_FALSE(banner->IsVisible());
    banner->Show();
    EXPECT_EQ(Take(), (Events{"panel on", "impression", "paid USD"}));
}

// Each cause of failure is tried on a banner and on a rewarded ad. Even an empty id or a missing
// network is reported after the delay, never inside Load.
TEST_F(AdsTest, LoadsFailAfterTheConfiguredDelay) {
    struct Case { const char* name; std::string id; bool testAds; bool fail; bool offline; AdErrorCode code; };
    for (const Case& c : std::vector<Case>{{"no fill", "banner-a", true, true, false, AdErrorCode::NoFill},
                                           {"test ads off: the default fills nothing", "banner-a", false, false, false,
                                            AdErrorCode::NoFill},
                                           {"offline", "banner-a", true, false, true, AdErrorCode::NetworkError},
                                           {"no id", "", true, false, false, AdErrorCode::InvalidRequest}}) {
        Settings::Set("ads.loadDelay", "2.5");
        Settings::Set("ads.testAds", c.testAds ? "true" : "false");
        Settings::Set("ads.fail", c.fail ? "true" : "false");
        Http::SetOffline(c.offline);
        auto banner = BannerAd::Create(c.id, AdSize::Banner(), AdPosition::Bottom);
        Watch(*banner);
        banner->Load();
        // 24 steps of 0.1 come to about 2.4 seconds, just short of the 2.5 set above; the next
        // step reaches it. The rewarded load below takes the same path as 2.4 and then 0.1.
        for (int i = 0; i < 24; ++i) Ads::Update(0.1);
        EXPECT_EQ(Take(), Events{}) << c.name;
        Ads::Update(0.1);
        EXPECT_EQ(Take(), Events{"failed " + std::to_string(int(c.code))}) << c.name;

        std::optional<AdError> error;
        bool answered = false;
        RewardedAd::Load(c.id, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
            answered = true;
            EXPECT_FALSE(ad);
            error = e;
        });
        Ads::Update(2.4);
        EXPECT_FALSE(answered) << c.name;
        Ads::Update(0.1);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->code, c.code) << c.name;
        EXPECT_FALSE(error->message.empty());
    }
    Http::SetOffline(false);
}

TEST_F(AdsTest, InterstitialShowsOnce) {
    auto ad = LoadFullscreen<InterstitialAd>("interstitial-between");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShow());
    ad->Show();
    // Show only queues the ad. The next update raises the three events and calls the presenter
    // last, so "panel" ends the list.
    EXPECT_EQ(Take(), Events{});
    Ads::Update(0);
    EXPECT_EQ(Take(), (Events{"opened", "impression", "paid", "panel"}));
    ad->ReportClick();
    ASSERT_TRUE(close);
    close(false);
    close(false);  // heard once
    EXPECT_EQ(Take(), Events{"clicked"});
    Ads::Update(0);
    EXPECT_EQ(Take(), Events{"closed"});

    // One show uses the ad up. A second Show raises no "opened" but fails with NotReady, again at
    // the next update.
    EXPECT_FALSE(ad->CanShow());
    ad->Show();
    Ads::Update(0);
    EXPECT_EQ(Take(), Events{"show failed " + std::to_string(int(AdErrorCode::NotReady))});
}

TEST_F(AdsTest, RewardedGrantsTheConfiguredRewardBeforeClosing) {
    Settings::Set("ads.rewardType", "stars");
    Settings::Set("ads.rewardAmount", "5");
    for (bool watched : {true, false}) {
        auto ad = LoadFullscreen<RewardedAd>("rewarded-sticker");
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->GetRewardItem().type, "stars");
        ad->Show([&](const Reward& r) { events.push_back("reward " + r.type + " " + std::to_string(r.amount)); });
        Ads::Update(0);
        // Discards the opening events, so the comparison below holds only what closing raises.
        Take();
        // With true the reward comes first and then "closed"; with false only "closed" is raised.
        close(watched);
        Ads::Update(0);
        EXPECT_EQ(Take(), (watched ? Events{"reward stars 5", "closed"} : Events{"closed"}));
    }
}

TEST_F(AdsTest, DestroyedWhileShowingRaisesNothingMore) {
    auto ad = LoadFullscreen<InterstitialAd>("interstitial-between");
    ASSERT_TRUE(ad);
    ad->Show();
    Ads::Update(0);
    Take();
    ad->Destroy();
    // The presenter may still hold its callback after the ad is destroyed; calling it then must
    // raise neither a reward nor "closed".
    close(true);
    Ads::Update(0);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(AdsTest, DefaultPresentersOnlyLogAndCloseAtOnce) {
    // Null brings back the built-in presenters in place of the fixture's, so no "panel" entry
    // appears below. The built-in fullscreen one closes as watched to the end, which is why the
    // reward is granted.
    Ads::SetBannerPresenter(nullptr);
    Ads::SetFullscreenPresenter(nullptr);
    auto ad = LoadFullscreen<RewardedAd>("rewarded-sticker");
    ASSERT_TRUE(ad);
    bool rewarded = false;
    ad->Show([&](const Reward&) { rewarded = true; });
    Ads::Update(0);
    Ads::Update(0);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Take(), (Events{"opened", "impression", "paid", "closed"}));
}

}  // namespace
