/*
 * Drives the banner viewer through simulated time and judges it by its view pointer, the view's
 * visibility and counts of log lines. In most tests MakeHandler builds the handler that owns the
 * viewer, Run lets consent, load and retry waits elapse, and the result is read back through
 * bannerAdViewer()->bannerView(). Network, ad failure and consent are switched through shared
 * engine settings, set before the steps they should affect. Because a reload replaces the view,
 * the pointer has to be fetched again after one.
 */
#include "services/ads/BannerAdViewer.h"
#include "engine/core/Log.h"
#include "tests/services/ads/AdsFixture.h"

using VazeDuzOzadiv::Scripts::AdsHandler;
using VazeDuzOzadiv::Scripts::BannerAdViewer;
using namespace adstest;

TEST_F(AdsTest, ViewVisibilityAfterEachLoadFollowsShowBannerAtStart) {
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        // Each pass needs a fresh fixture, while gtest itself calls SetUp before the body and
        // TearDown after it. Tearing down first keeps those calls paired.
        TearDown();
        SetUp();
        AdsHandler* h = MakeHandler(true, atStart);
        Run(2);
        const auto* view = h->bannerAdViewer()->bannerView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsLoaded());
        EXPECT_EQ(view->IsVisible(), atStart);
        EXPECT_EQ(h->IsBannerAdShowing(), atStart);
        // A screen's request shows a hidden one; a reload applies the start rule again.
        h->ShowBannerAd();
        EXPECT_TRUE(h->bannerAdViewer()->bannerView()->IsVisible());
        engine::LogCapture log;
        h->LoadBannerAd();
        Run(2);
        EXPECT_EQ(log.Count("Destroying banner ad."), 1);
        EXPECT_EQ(log.Count("Creating banner view"), 1);
        // The reload destroyed the view that the earlier pointer refers to, so the new one is
        // fetched here. With atStart false, the banner shown by ShowBannerAd() is hidden again.
        EXPECT_EQ(h->bannerAdViewer()->bannerView()->IsVisible(), atStart);
    }
}

TEST_F(AdsTest, VisibilityWithoutAViewChangesNothing) {
    // The viewer stands alone, with no handler and no frame run, so nothing has created a view.
    auto* viewer = engine::Entity::Create("AdsHandler")->AddComponent<BannerAdViewer>();
    viewer->SetAdVisibility(true);
    EXPECT_FALSE(viewer->IsShowing());
    EXPECT_EQ(viewer->bannerView(), nullptr);
}

TEST_F(AdsTest, OfflineAttemptsRepeatEveryThirtySecondsAndLoadOnceBackOnline) {
    engine::Http::SetOffline(true);
    engine::LogCapture log;
    AdsHandler* h = MakeHandler(true);
    Run(0.5f);  // consent and start; the first attempt finds no network
    EXPECT_EQ(log.Count("No Internet Connection"), 1);
    Run(30);
    EXPECT_EQ(log.Count("No Internet Connection"), 2);
    Run(30);
    EXPECT_EQ(log.Count("No Internet Connection"), 3);
    EXPECT_EQ(log.Count("Loading banner ad."), 0);

    engine::Http::SetOffline(false);
    // Attempts fall about 30 s apart, so the next comes shortly after 90 s. This run ends at 91.5
    // s, which leaves time for the answer.
    Run(31);
    ASSERT_NE(h->bannerAdViewer()->bannerView(), nullptr);
    EXPECT_TRUE(h->bannerAdViewer()->bannerView()->IsLoaded());

    // A banner that has loaded is kept when the network goes away.
    const auto* loaded = h->bannerAdViewer()->bannerView();
    engine::Http::SetOffline(true);
    Run(60);
    EXPECT_EQ(h->bannerAdViewer()->bannerView(), loaded);
    EXPECT_TRUE(loaded->IsLoaded());
}

TEST_F(AdsTest, FailedLoadsRetryEveryTenSecondsWithAFreshView) {
    engine::Settings::Set("ads.fail", "true");
    engine::LogCapture log;
    AdsHandler* h = MakeHandler(true);
    Run(1);  // first load answered after 0.5 s
    EXPECT_EQ(log.Count("Banner view failed to load an ad with error : "), 1);
    Run(10.5f);
    EXPECT_EQ(log.Count("Banner view failed to load an ad with error : "), 2);
    EXPECT_EQ(log.Count("Destroying banner ad."), 1);
    EXPECT_EQ(log.Count("Creating banner view"), 2);

    engine::Settings::Set("ads.fail", "false");
    // The second failure comes at about 11 s, so the next request goes out near 21 s and is
    // answered half a second later. This run ends at 22.5 s.
    Run(11);
    EXPECT_TRUE(h->bannerAdViewer()->bannerView()->IsLoaded());
    Run(30);
    // Thirty quiet seconds would hold several 10 s retries; the unchanged count shows that a
    // successful load ends them.
    EXPECT_EQ(log.Count("Banner view failed to load an ad with error : "), 2);
}

TEST_F(AdsTest, AReloadStopsThePendingWaitFirst) {
    // Storing the callback instead of calling it keeps the consent form open, which holds the
    // viewer's load in its waiting state until the test answers.
    std::function<void(std::optional<bool>)> answer;
    engine::Settings::Set("consent.required", "true");
    engine::device::Consent::SetFormPresenter(
        [&](engine::device::Consent::Form, std::function<void(std::optional<bool>)> a) { answer = std::move(a); });
    AdsHandler* h = MakeHandler(true);
    Run(0.5f);
    BannerAdViewer* viewer = h->bannerAdViewer();
    EXPECT_TRUE(viewer->HasPendingLoad());
    // Each reload must stop the wait before it. Otherwise the first wait and the two reloads would
    // all resume on consent and create three views instead of one.
    viewer->DestroyAndReload();
    viewer->DestroyAndReload();
    engine::LogCapture log;
    answer(true);
    Run(2);
    EXPECT_EQ(log.Count("Creating banner view"), 1);
    EXPECT_EQ(log.Count("Loading banner ad."), 1);
    EXPECT_FALSE(viewer->HasPendingLoad());
}
