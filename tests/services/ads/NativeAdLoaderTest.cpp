#include "services/ads/NativeAdLoader.h"
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/services/ads/AdsFixture.h"

using AppServices::BackButtonScaleManager;
using AppServices::NativeAdLoader;
using engine::device::NativeAd;
using namespace adstest;

namespace {

constexpr const char* Failed = "Native ads failed to load! no fill";

// A loader with a bare panel: the pieces the scene content would give it.
NativeAdLoader* MakeLoader(bool enabled, engine::Transform* parent = nullptr) {
    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("Panel", parent);
    auto* l = root->AddComponent<NativeAdLoader>();
    l->AdHolder = engine::Entity::Create<engine::RectTransform>("AdHolder", root->transform());
    auto piece = [&](const char* name) { return engine::Entity::Create<engine::RectTransform>(name, l->AdHolder->transform()); };
    l->adImg = piece("Icon")->AddComponent<engine::RawImage>();
    l->TitleText = piece("Title")->AddComponent<engine::Text>();
    l->DetailText = piece("Detail")->AddComponent<engine::Text>();
    l->CostText = piece("Cost")->AddComponent<engine::Text>();
    l->adChoice = piece("AdChoices");
    engine::Entity* back = engine::Entity::Create<engine::RectTransform>("BackButton", root->transform());
    back->AddComponent<engine::Button>();
    l->btnMang = back->AddComponent<BackButtonScaleManager>();
    l->enableNativeAd = enabled;
    return l;
}

// Asks the loader for a new ad when it is destroyed, as the sticker coloring screen does.
struct Screen : engine::Behaviour {
    static inline bool reached = false;
    void OnDestroyed() override {
        if (NativeAdLoader* l = NativeAdLoader::instance.get()) {
            reached = true;
            l->LoadNativeAd();
        }
    }
};

}  // namespace

TEST_F(AdsTest, NativePanelShowsTheLoadedAdAndRegistersItsViews) {
    engine::LogCapture log;
    NativeAdLoader* l = MakeLoader(true);
    Run(0.1f);
    EXPECT_FALSE(l->AdHolder->activeSelf()) << "hidden from the start";
    EXPECT_EQ(log.Count("Native ad was Loaded!"), 0) << "no request before the ad service is up";
    MakeHandler(false);
    Run(1);
    ASSERT_EQ(log.Count("Native ad was Loaded!"), 1);
    EXPECT_TRUE(l->adReady);
    ASSERT_TRUE(l->nativeAd.value());

    l->ShowNativeAd();
    EXPECT_TRUE(log.Contains("I AM SHOWING NATIVE AD"));
    EXPECT_TRUE(l->AdHolder->activeSelf());
    const NativeAd& ad = *l->nativeAd.value();
    EXPECT_EQ(l->adImg->texture, ad.GetIconTexture());
    ASSERT_TRUE(l->adImg->texture);
    EXPECT_EQ(l->TitleText->text, ad.GetHeadlineText());
    EXPECT_EQ(l->DetailText->text, ad.GetBodyText());
    EXPECT_EQ(l->CostText->text, ad.GetPrice());
    EXPECT_FALSE(ad.GetHeadlineText().empty());
    EXPECT_EQ(ad.RegisteredView(NativeAd::View::Icon), l->adImg->entity());
    EXPECT_EQ(ad.RegisteredView(NativeAd::View::Headline), l->TitleText->entity());
    EXPECT_EQ(ad.RegisteredView(NativeAd::View::Body), l->DetailText->entity());
    EXPECT_EQ(ad.RegisteredView(NativeAd::View::Price), l->CostText->entity());
    EXPECT_EQ(ad.RegisteredView(NativeAd::View::AdChoicesLogo), l->adChoice.get());
    // The back button is told twice and stays where it is.
    EXPECT_EQ(log.Count("ShiftForNativeAd : True"), 2);

    l->nativeAd.value()->ReportClick();
    EXPECT_EQ(log.Count("Native ad was tapped!"), 1);

    l->SetNativeAd(false);
    EXPECT_FALSE(l->AdHolder->activeSelf());
    EXPECT_EQ(log.Count("ShiftForNativeAd : False"), 1);
}

TEST_F(AdsTest, NativeAdsOffOnlyEverHideThePanel) {
    engine::LogCapture log;
    NativeAdLoader* l = MakeLoader(false);
    MakeHandler(false);
    Run(2);
    for (bool state : {true, false, true}) {
        l->AdHolder->SetActive(true);
        l->SetNativeAd(state);
        EXPECT_FALSE(l->AdHolder->activeSelf()) << state;
    }
    l->ShowNativeAd();
    l->LoadNativeAd();
    Run(2);
    EXPECT_EQ(log.Count("ShiftForNativeAd"), 0);
    EXPECT_EQ(log.Count("I AM SHOWING NATIVE AD"), 0);
    EXPECT_EQ(log.Count("Native ad"), 0);
}

// With the service's default nothing fills: each failure hides the icon and cools down for
// 90 s; failures during the cool-down start no second one; an older ad is not shown meanwhile.
TEST_F(AdsTest, NativeFailuresCoolDownBeforeTheNextTry) {
    engine::LogCapture log;
    NativeAdLoader* l = MakeLoader(true);
    MakeHandler(false);
    Run(0.2f);
    // One ad first, so the cool-down has an older ad it must not show.
    Run(1);
    ASSERT_TRUE(l->adReady);
    engine::Settings::Set("ads.testAds", "false");
    l->LoadNativeAd();
    l->LoadNativeAd();  // two requests out before the first failure
    Run(0.6f);
    EXPECT_EQ(log.Count(Failed), 2);
    EXPECT_TRUE(l->isOnCd);
    EXPECT_FALSE(l->adImg->entity()->activeSelf()) << "the icon view goes";
    EXPECT_TRUE(l->adReady) << "the older ad stays ready";

    l->ShowNativeAd();
    l->LoadNativeAd();
    Run(0.6f);
    EXPECT_EQ(log.Count("I AM SHOWING NATIVE AD"), 0);
    EXPECT_EQ(log.Count(Failed), 2);
    EXPECT_FALSE(l->AdHolder->activeSelf());

    // One reload, 90 s after the first failure, which fails and cools down again.
    Run(88.5f);
    EXPECT_EQ(log.Count(Failed), 2);
    Run(1.4f);
    EXPECT_EQ(log.Count(Failed), 3);
    EXPECT_TRUE(l->isOnCd);
    Run(89);
    EXPECT_EQ(log.Count(Failed), 3);

    // Once a cool-down is over, a fill shows again.
    engine::Settings::Set("ads.testAds", "true");
    Run(2);
    EXPECT_FALSE(l->isOnCd);
    EXPECT_EQ(log.Count("Native ad was Loaded!"), 2);
    l->ShowNativeAd();
    EXPECT_TRUE(l->AdHolder->activeSelf());
}

// The coloring screen asks the loader for a new ad when it is destroyed, which is when its
// scene closes and the scene's loader goes too. The class-wide loader then reads empty, in
// whichever order the two go, and the next scene's loader takes its place.
TEST_F(AdsTest, ADestroyedLoaderIsNoLongerReachable) {
    for (bool loaderFirst : {true, false}) {
        SCOPED_TRACE(loaderFirst ? "loader goes first" : "screen goes first");
        TearDown();
        SetUp();
        MakeHandler(false);
        Run(0.2f);
        NativeAdLoader* first = nullptr;
        engine::SceneManager::Register("Coloring", [&] {
            if (!loaderFirst) engine::Entity::Create("Screen")->AddComponent<Screen>();
            first = MakeLoader(true);
            first->NativeAdId = "the coloring screen's";
            if (loaderFirst) engine::Entity::Create("Screen")->AddComponent<Screen>();
        });
        engine::SceneManager::Register("Hub", [] { engine::Entity::Create("Screen")->AddComponent<Screen>(); });
        engine::SceneManager::Register("Coloring2", [] { MakeLoader(true); });
        engine::SceneManager::LoadScene("Coloring");
        Run(1);
        ASSERT_EQ(NativeAdLoader::instance.get(), first);

        Screen::reached = false;
        engine::LogCapture log;
        engine::SceneManager::LoadScene("Hub");
        EXPECT_FALSE(NativeAdLoader::instance);
        // A screen that goes after the loader finds none; one that goes before it asks a loader
        // whose answer then reaches nothing.
        EXPECT_EQ(Screen::reached, !loaderFirst);
        Run(2);
        EXPECT_EQ(log.Count("Native ad"), 0);

        Screen::reached = false;
        engine::SceneManager::LoadScene("Coloring2");  // the hub's screen goes: no loader to reach
        EXPECT_FALSE(Screen::reached);
        Run(0.1f);
        ASSERT_TRUE(NativeAdLoader::instance);
        EXPECT_EQ(NativeAdLoader::instance->NativeAdId, NativeAdLoader::NativeAdTestUnitId);
    }
}
