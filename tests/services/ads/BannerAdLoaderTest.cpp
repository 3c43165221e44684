/*
 * Checks when the loader shows the backdrop behind a banner, and that a second loader gives way to
 * the first. A show or hide request does two separate things: it switches the backdrop by the
 * current scene's name, and it reaches the ads handler if there is one. Loader and handler both
 * outlive scene loads, so one pair made at the beginning serves all the scenes of a test.
 */
#include "services/ads/BannerAdLoader.h"
#include "engine/core/Scene.h"
#include "services/ads/BannerAdViewer.h"
#include "tests/services/ads/AdsFixture.h"

using namespace AppServices;

using VazeDuzOzadiv::Scripts::AdsHandler;
using namespace adstest;

namespace {

struct Loader {
    BannerAdLoader* loader;
    engine::Entity* backdrop;
};

Loader MakeLoader() {
    engine::Entity* e = engine::Entity::Create("BannerAdLoader");
    engine::Entity* bg = engine::Entity::Create("BannerBg", e->transform());
    // Starts hidden, so a visible backdrop can only come from a request. As a child of the
    // loader's entity it is kept across loads together with it.
    bg->SetActive(false);
    auto* l = e->AddComponent<BannerAdLoader>();
    l->bannerBg = bg;
    return {l, bg};
}

}  // namespace

TEST_F(AdsTest, BackdropStaysHiddenOnTheScenesThatLeaveRoomForTheBanner) {
    // Only the backdrop differs between scenes; the banner itself is expected on all of them.
    struct Case { const char* scene; bool backdrop; };
    const std::vector<Case> cases = {{"Scene11_SelectionScene", false},
                                     {"Scene4_ExploreSelectionScreen", false},
                                     {"Scene17_LabSelectionScreen", false},
                                     {"Scene5_ColoringGameScreen", true},
                                     {"Scene12_ColorByNumberGamePlay", true},
                                     {"Scene1_HomeScreen", true},
                                     {"FinalColoringScene", true}};
    for (const Case& c : cases) engine::SceneManager::Register(c.scene, [] {});
    // The banner loads but is not shown at the start, so that the loader's request is what makes
    // it visible.
    AdsHandler* ads = MakeHandler(true, false);
    Loader l = MakeLoader();
    Run(2);  // both persistent now, banner loaded and hidden
    ASSERT_EQ(BannerAdLoader::Instance.get(), l.loader);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(engine::SceneManager::LoadScene(c.scene));
        engine::World::Step(Dt);
        // Called through Instance, which also relies on the loader having survived the load.
        BannerAdLoader::Instance->ShowBannerAd();
        EXPECT_EQ(l.backdrop->activeSelf(), c.backdrop);
        EXPECT_TRUE(ads->IsBannerAdShowing());
        // The handler's own state and the view's visibility are checked apart, as one could change
        // without the other.
        EXPECT_TRUE(ads->bannerAdViewer()->bannerView()->IsVisible());
        BannerAdLoader::Instance->HideBannerAd();
        EXPECT_FALSE(l.backdrop->activeSelf());
        EXPECT_FALSE(ads->IsBannerAdShowing());
        EXPECT_FALSE(ads->bannerAdViewer()->bannerView()->IsVisible());
    }
}

TEST_F(AdsTest, BackdropFollowsTheRuleEvenWhenNoBannerCanShow) {
    // First without any handler, then with one whose banners are off; the backdrop must behave the
    // same in both.
    for (bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        TearDown();
        SetUp();
        engine::SceneManager::Register("Scene5_ColoringGameScreen", [] {});
        engine::SceneManager::Register("Scene11_SelectionScene", [] {});
        // A scene that allows the backdrop, so the requests made before the first step have
        // something to show.
        engine::SceneManager::LoadScene("Scene5_ColoringGameScreen");
        AdsHandler* ads = withHandler ? MakeHandler(false) : nullptr;  // banners off
        Loader l = MakeLoader();
        // Not started yet: no instance anywhere, the backdrop still follows the request.
        l.loader->ShowBannerAd();
        EXPECT_TRUE(l.backdrop->activeSelf());
        l.loader->HideBannerAd();
        EXPECT_FALSE(l.backdrop->activeSelf());
        Run(1);
        for (const char* scene : {"Scene11_SelectionScene", "Scene5_ColoringGameScreen"}) {
            engine::SceneManager::LoadScene(scene);
            engine::World::Step(Dt);
            l.loader->ShowBannerAd();
            // No hide comes between the two scenes, so the selection scene goes first, while the
            // backdrop is still hidden.
            EXPECT_EQ(l.backdrop->activeSelf(), std::string(scene) == "Scene5_ColoringGameScreen");
        }
        if (ads) {
            EXPECT_FALSE(ads->IsBannerAdShowing());
        }
    }
}

TEST_F(AdsTest, ALaterLoaderDestroysItselfAndTheFirstStays) {
    engine::SceneManager::Register("LoaderA", [] {});
    engine::SceneManager::Register("LoaderB", [] { MakeLoader().loader->entity()->SetName("LoaderCopy"); });
    engine::SceneManager::LoadScene("LoaderA");
    Loader first = MakeLoader();
    Run(0.1f);
    engine::SceneManager::LoadScene("LoaderB");
    // Held by reference, because the second loader still exists right after the load and is
    // destroyed in the steps that follow.
    engine::Ref<engine::Entity> copy = engine::FindEntity("LoaderCopy");
    ASSERT_TRUE(copy);
    Run(0.1f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(BannerAdLoader::Instance.get(), first.loader);
}
