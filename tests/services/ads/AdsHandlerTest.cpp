/*
 * Takes the ads handler through start-up, gating, unit ids, banner sizes and focus changes on the
 * simulated consent and ad services. A test puts its settings, stored answer or form presenter in
 * place before it makes the handler, then steps the world and reads the handler's state, the log
 * and the banner view. The start-up tests hold one order: a consent answer, then the ad service,
 * then the first banner.
 */
#include "services/ads/AdsHandler.h"
#include <functional>
#include <optional>
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/ads/BannerAdViewer.h"
#include "tests/services/ads/AdsFixture.h"

using engine::device::Ads;
using engine::device::Consent;
using VazeDuzOzadiv::Scripts::AdsHandler;
using VazeDuzOzadiv::Scripts::BannerAdSizeEnum;
using VazeDuzOzadiv::Scripts::BannerAdViewer;
using namespace adstest;

namespace {
// Counting this line tells one start of the service from two, which IsInitialized cannot.
constexpr const char* InitDone = "Ads initialization complete";
}

TEST_F(AdsTest, StartUpWaitsForConsentBeforeStartingTheAdService) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> settings;
        std::optional<bool> storedConsent;
        bool initialized;
        // Ads are asked for right after the form request and again when it closes; the default
        // form answers at once, so both see an answer.
        int initRuns;
        const char* errorLogged; // nullptr: none
    };
    // Having an answer is what counts, not which one: a declined form starts the service just like
    // an accepted one. Only a failed update or a failed form leaves it stopped, with no run and an
    // error in the log.
    for (const Case& c : std::vector<Case>{
             {"no consent needed", {}, std::nullopt, true, 2, nullptr},
             {"form accepted", {{"consent.required", "true"}}, std::nullopt, true, 2, nullptr},
             {"form declined still allows ads", {{"consent.required", "true"}, {"consent.accept", "false"}},
              std::nullopt, true, 2, nullptr},
             {"consent kept from an earlier run", {{"consent.required", "true"}}, true, true, 2, nullptr},
             {"update fails", {{"consent.error", "consent server down"}}, std::nullopt, false, 0,
              "consent server down"},
             {"form fails", {{"consent.required", "true"}, {"consent.formError", "form unavailable"}},
              std::nullopt, false, 0, "form unavailable"},
         }) {
        SCOPED_TRACE(c.name);
        // Each row needs a run of its own, since the handler is a single instance and settings and
        // stored consent would carry over. The fixture's hooks are called by hand in this order,
        // so the last SetUp is matched by the test's normal TearDown.
        TearDown();
        SetUp();
        for (auto& [k, v] : c.settings) engine::Settings::Set(k, v);
        // Written before the handler exists, so start-up finds it like an answer left by an
        // earlier run.
        if (c.storedConsent) StoreConsent(*c.storedConsent);
        engine::LogCapture log;
        AdsHandler* h = MakeHandler(true);
        Run(0.5f);
        EXPECT_EQ(AdsHandler::Instance.get(), h);
        // True for the failing rows as well: it means that start-up has ended, not that ads may be
        // shown.
        EXPECT_TRUE(h->startupDone());
        EXPECT_FALSE(Consent::IsTaggedUnderAge());
        EXPECT_EQ(h->IsInitialized(), c.initialized);
        EXPECT_EQ(log.Count(InitDone), c.initRuns);
        if (c.errorLogged) {
            bool found = false;
            // The expected text may sit inside a longer line, and other errors may be logged
            // beside it, so one match is enough.
            for (const std::string& l : log.Lines(engine::LogLevel::Error)) found |= l.find(c.errorLogged) != std::string::npos;
            EXPECT_TRUE(found);
        }
        // Ads load after 0.5 s here, so three more seconds make a missing banner a refusal and not
        // just a late answer.
        Run(3);
        // Without consent no banner is ever created or loaded in this run.
        EXPECT_EQ(h->bannerAdViewer()->bannerView() != nullptr, c.initialized);
    }
}

TEST_F(AdsTest, ConsentKeptFromAnEarlierRunStartsAdsBeforeTheFormCloses) {
    engine::Settings::Set("consent.required", "true");
    StoreConsent(true);
    AdsHandler* h = MakeHandler(false);
    // The update's answer arrives on the next frame; the service answers one frame after that.
    Run(3 * Dt);
    EXPECT_TRUE(h->IsInitialized());

    // Without a stored answer a form held open keeps the service stopped.
    TearDown();
    // A fresh run drops both the first handler and the stored answer.
    SetUp();
    engine::Settings::Set("consent.required", "true");
    std::function<void(std::optional<bool>)> answer;
    // The presenter keeps the callback instead of calling it, which holds the form open until the
    // test answers.
    Consent::SetFormPresenter([&](Consent::Form, std::function<void(std::optional<bool>)> a) { answer = std::move(a); });
    h = MakeHandler(false);
    Run(2);
    // Shows that the form was really asked for, and stops the test before an empty function is
    // called below.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(h->IsInitialized());
    // Opened only now, so it counts just the starts that follow the answer.
    engine::LogCapture log;
    answer(true);
    Run(0.1f);
    EXPECT_TRUE(h->IsInitialized());
    EXPECT_EQ(log.Count("Ads initialization complete"), 1);  // only the form's close started it
}

TEST_F(AdsTest, EveryRequestIsChildDirectedAndNoneGoesOutBeforeTheStart) {
    std::function<void(std::optional<bool>)> answer;
    engine::Settings::Set("consent.required", "true");
    Consent::SetFormPresenter([&](Consent::Form, std::function<void(std::optional<bool>)> a) { answer = std::move(a); });
    AdsHandler* h = MakeHandler(true);
    Run(5);
    ASSERT_NE(h->bannerAdViewer(), nullptr);  // added before the consent answer...
    EXPECT_EQ(h->bannerAdViewer()->bannerView(), nullptr);  // ...but it loads nothing yet
    // The child-directed tag is still unset while the form is open; the loop below expects it by
    // the time a banner view exists.
    EXPECT_EQ(Ads::GetChildDirected(), engine::device::ChildDirected::Unspecified);
    answer(true);
    // Looks after every one of the 120 steps (two seconds), because a view created before the
    // start or the tag would go unnoticed if only the final state were read.
    for (int i = 0; i < 120; ++i) {
        engine::World::Step(Dt);
        if (h->bannerAdViewer()->bannerView()) {
            EXPECT_TRUE(h->IsInitialized());
            EXPECT_EQ(Ads::GetChildDirected(), engine::device::ChildDirected::Yes);
        }
    }
    // Without this the loop above would also pass if no banner ever appeared.
    ASSERT_NE(h->bannerAdViewer()->bannerView(), nullptr);
    EXPECT_TRUE(h->bannerAdViewer()->bannerView()->IsLoaded());
}

TEST_F(AdsTest, ASecondHandlerDestroysItsOwnEntityAndAddsNoViewer) {
    engine::SceneManager::Register("AdsFirst", [] {});
    // The scene makes its own handler while loading; the new name tells that entity from the first
    // handler's.
    engine::SceneManager::Register("AdsSecond", [] { MakeHandler(true)->entity()->SetName("Copy"); });
    engine::SceneManager::LoadScene("AdsFirst");
    AdsHandler* first = MakeHandler(true);
    Run(0.1f);
    engine::SceneManager::LoadScene("AdsSecond");
    engine::Entity* copy = engine::FindEntity("Copy");
    ASSERT_NE(copy, nullptr);
    // Turns null when the entity is destroyed, so it can be tested after the steps, unlike the
    // plain pointer. The copy is still there right after the load and goes within the next 0.1 s.
    engine::Ref<engine::Entity> copyRef = copy;
    Run(0.1f);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AdsHandler::Instance.get(), first);  // kept across the load
    EXPECT_EQ(engine::FindAll<BannerAdViewer>().size(), 1u);
}

TEST_F(AdsTest, GatedOperationsDoNothingWhenOffOrNotStarted) {
    AdsHandler* h = MakeHandler(false);
    {
        engine::LogCapture log;
        h->ShowInterstitialAd();  // before start-up: nothing, not even a line
        h->ShowBannerAd();
        EXPECT_TRUE(log.Lines().empty());
    }
    // Start-up is over after this, so from here on it is the switched-off banner and interstitial
    // flags that hold the calls back, not the missing start.
    Run(1);
    engine::LogCapture log;
    h->ShowBannerAd();
    h->HideBannerAd();
    h->LoadBannerAd();
    h->LoadInterstitialAd();
    h->ShowInterstitialAd();
    EXPECT_FALSE(h->hasInterstitialAds);
    EXPECT_FALSE(h->IsBannerAdShowing());
    EXPECT_EQ(h->bannerAdViewer(), nullptr);
    EXPECT_EQ(h->entity()->GetComponent<BannerAdViewer>(), nullptr);
    EXPECT_EQ(log.Count("TESTING ADS"), 0);
}

TEST_F(AdsTest, UnitIdsAndBannerSizes) {
    AdsHandler* h = MakeHandler(false);
    h->_bannerADUnitId = "app-banner";
    h->_interstitialADUnitId = "app-interstitial";
    // The test ids win while their flags are on, even though the app's own ids are set.
    EXPECT_EQ(h->BannerADUnitId(), AdsHandler::_bannerAdTestUnitId);
    EXPECT_EQ(h->InterstitialADUnitId(), AdsHandler::_interstitialAdTestUnitId);
    h->useBannerTestId = h->useInterstitialTestId = false;
    EXPECT_EQ(h->BannerADUnitId(), "app-banner");
    EXPECT_EQ(h->InterstitialADUnitId(), "app-interstitial");

    struct Case { int size; bool customWidth; int width; int expectW, expectH; bool error; };
    // Size 5 without a custom width takes the screen's width, so the width is fixed to make that
    // row predictable.
    engine::Screen::width = 1024;
    // Sizes 1, 3 and 9 log an error and fall back to 320 by 50. For size 5 the height changes with
    // the width: 90 at 1024, 60 at 400.
    for (const Case& c : std::vector<Case>{{0, false, 0, 320, 50, false},
                                           {2, false, 0, 300, 250, false},
                                           {4, false, 0, 728, 90, false},
                                           {5, false, 0, 1024, 90, false},
                                           {5, true, 400, 400, 60, false},
                                           {1, false, 0, 320, 50, true},
                                           {3, false, 0, 320, 50, true},
                                           {9, false, 0, 320, 50, true}}) {
        SCOPED_TRACE(c.size);
        h->bannerAdSize = static_cast<BannerAdSizeEnum>(c.size);
        h->bannerAdCustomWidth = c.customWidth;
        h->bannerAdWidth = c.width;
        engine::LogCapture log;
        engine::device::AdSize s = h->BannerAdSize();
        EXPECT_EQ(s.width, c.expectW);
        EXPECT_EQ(s.height, c.expectH);
        EXPECT_EQ(log.Count("Ad Size Not Proper"), c.error ? 1 : 0);
    }
}

TEST_F(AdsTest, NetworkUnreachableIsAWarning) {
    EXPECT_TRUE(AdsHandler::IsNetworkReachable());
    engine::LogCapture log;
    engine::Http::SetOffline(true);
    EXPECT_FALSE(AdsHandler::IsNetworkReachable());
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogLevel::Warning)[0].find("No Internet Connection"), std::string::npos);
    // Back online first, so that the setting alone has to make the network unreachable.
    engine::Http::SetOffline(false);
    engine::Settings::Set("network.reachable", "false");
    EXPECT_FALSE(AdsHandler::IsNetworkReachable());
}

TEST_F(AdsTest, RegainingFocusShowsAVisibleBannerAgain) {
    AdsHandler* h = MakeHandler(true, true);
    Run(2);
    ASSERT_TRUE(h->IsBannerAdShowing());
    // Opened after the banner's first show, so only shows caused by focus changes are counted.
    engine::LogCapture log;
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(log.Count("Show Banner Ad called"), 1);
    // Once hidden, the banner must stay hidden when focus returns: the count remains 1.
    h->HideBannerAd();
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(log.Count("Show Banner Ad called"), 1);
}
