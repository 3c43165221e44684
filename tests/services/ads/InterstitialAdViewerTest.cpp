#include "services/ads/InterstitialAdViewer.h"
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/services/ads/AdsFixture.h"

using AppServices::AdLoadState;
using AppServices::InterstitialAdViewer;
using VazeDuzOzadiv::Scripts::AdsHandler;
using namespace adstest;

namespace {
constexpr const char* Loading = "Loading the interstitial ad.";
constexpr const char* Shown = "Showing interstitial ad.";
constexpr const char* TooSoon = "Interstitial Ad is NOT shown as time passed since last ad is only ";
}  // namespace

TEST_F(AdsTest, InterstitialLoadsAfterStartUpAndKeepsTheMinimumInterval) {
    engine::LogCapture log;
    AdsHandler* h = MakeHandler(false, false, true);
    h->ShowInterstitialAd();  // before start-up: nothing, not even a line
    EXPECT_EQ(log.Count("Interstitial"), 0);
    Run(0.1f);
    InterstitialAdViewer* v = h->interstitialAdViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->entity(), h->entity());
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    EXPECT_EQ(log.Count(Loading), 1);
    h->LoadInterstitialAd();  // the handler's own load: one at a time
    EXPECT_TRUE(log.Contains("TESTING ADS :: Load Intersitial Ad called :: Interstitial Ad should be loaded now!!"));
    EXPECT_EQ(log.Count(Loading), 1);

    // The request load waits 2 s before it asks; the service answers after half a second more.
    h->ShowInterstitialAd();
    EXPECT_EQ(log.Count("Interstitial ad is not ready yet."), 1);
    Run(2.3f);
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    Run(0.4f);
    ASSERT_EQ(v->adLoadState, AdLoadState::Loaded);
    EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : "));

    // Loaded early, but the first one waits a whole interval after start-up.
    h->ShowInterstitialAd();
    EXPECT_EQ(log.Count(Shown), 0);
    EXPECT_TRUE(log.Contains(TooSoon));
    EXPECT_TRUE(log.Contains(" secs < 90 secs"));
    EXPECT_EQ(v->adLoadState, AdLoadState::Loaded);

    Run(87.5f);
    h->ShowInterstitialAd();
    ASSERT_EQ(log.Count(Shown), 1);
    EXPECT_NEAR(v->LastInterstitialShownTime, engine::Time::time, 1e-3);
    Run(0.1f);  // the default presenter closes it at once
    EXPECT_TRUE(log.Contains("Interstitial ad full screen content closed."));
    EXPECT_TRUE(log.Contains("Interstitial Ad full screen content closed."));
    // The next one is set up at the close and asked for 5 s later, with no network test then:
    // offline, the request goes ahead and fails.
    EXPECT_EQ(log.Count(Loading), 2);
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    engine::Http::SetOffline(true);
    Run(5.3f);
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    EXPECT_EQ(v->adFailedRetryCounter, 0);
    Run(0.3f);
    EXPECT_EQ(log.Count("Interstitial ad failed to load an ad with error : offline"), 1);
    EXPECT_EQ(v->adFailedRetryCounter, 1);
    EXPECT_EQ(log.Count(Loading), 3);  // the retry, set up at once for 10 s later
    engine::Http::SetOffline(false);
    Run(10.6f);
    ASSERT_EQ(v->adLoadState, AdLoadState::Loaded);
    EXPECT_EQ(v->adFailedRetryCounter, 0);

    // 30 s after the last one: refused with both numbers, and the loaded ad kept for later.
    Run(30 - 16.5f);
    engine::LogCapture refused;
    h->ShowInterstitialAd();
    EXPECT_TRUE(refused.Contains(TooSoon));
    EXPECT_EQ(refused.Count(Shown), 0);
    EXPECT_EQ(v->adLoadState, AdLoadState::Loaded);
    Run(61);
    h->ShowInterstitialAd();
    EXPECT_EQ(refused.Count(Shown), 1);
}

TEST_F(AdsTest, InterstitialRetryDelays) {
    struct Case { int failures; float delay; const char* logged; };
    for (const Case& c : std::vector<Case>{
             {1, 10, nullptr},
             {5, 10, nullptr},
             {6, 20, "Ad Failed Retry Delay is increased to 20 secs as ad has failed consequently 6 times"},
             {10, 60, "Ad Failed Retry Delay is increased to 60 secs as ad has failed consequently 10 times"},
             {20, 160, "Ad Failed Retry Delay is increased to 160 secs as ad has failed consequently 20 times"},
             {21, -999, "Ad has failed 21 times. Ad Failed Retry Delay is set to -999f so that it will never be called again"},
         }) {
        SCOPED_TRACE(c.failures);
        auto* v = engine::Entity::Create("Viewer")->AddComponent<InterstitialAdViewer>();
        v->adFailedRetryCounter = c.failures;
        engine::LogCapture log;
        EXPECT_EQ(v->GetDelayForReloadingAfterFail(), c.delay);
        if (c.logged) EXPECT_EQ(log.Count(c.logged), 1);
        else EXPECT_TRUE(log.Lines().empty());
        engine::DestroyImmediate(v->entity());
    }
}

// With the service's default, nothing fills: the viewer backs off as it should and stops on
// its own after the 21st failure; only a show request starts it again.
TEST_F(AdsTest, InterstitialWithNoFillBacksOffThenStops) {
    engine::Settings::Set("ads.testAds", "false");
    AdsHandler* h = MakeHandler(false, false, true);
    Run(0.1f);
    InterstitialAdViewer* v = h->interstitialAdViewer();
    ASSERT_NE(v, nullptr);
    std::vector<float> failedAt;
    for (int failures = 1; failures <= 21; ++failures) {
        ASSERT_GE(RunUntilDone([&] { return v->adFailedRetryCounter == failures; }, 200), 0) << failures;
        failedAt.push_back(engine::Time::time);
    }
    for (int i = 1; i < 21; ++i) {
        const int c = i;  // the failure the wait follows
        const float delay = c <= 5 ? 10.f : 10.f + (c - 5) * 10.f;
        EXPECT_NEAR(failedAt[i] - failedAt[i - 1], delay + 0.5f, 2 * Dt) << "after failure " << c;
    }
    engine::LogCapture log;
    Run(400);
    EXPECT_EQ(log.Count(Loading), 0);
    EXPECT_EQ(v->adLoadState, AdLoadState::Failed);

    h->ShowInterstitialAd();
    EXPECT_EQ(log.Count("Interstitial ad is not loaded yet. Loading Now!!"), 1);
    EXPECT_EQ(log.Count(Loading), 1);
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    Run(3);
    EXPECT_EQ(v->adFailedRetryCounter, 22);
}
