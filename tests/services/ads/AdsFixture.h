// A small ads world: a fresh run on the headless host, ads answered after half a second.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/device/Ads.h"
#include "engine/device/Consent.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdsHandler.h"
#include "tests/support/AppFixture.h"

namespace adstest {

constexpr float Dt = 1 / 60.f;

class AdsTest : public engine::testing::AppFixture {
protected:
    std::filesystem::path dir;

    AdsTest() : AppFixture(Content::Shipped, DevicePanels::Answered) {}

    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir();
        engine::Settings::Set("ads.loadDelay", "0.5");
        // The test ads fill every request; the app's default fills none.
        engine::Settings::Set("ads.testAds", "true");
    }
    // The answer a user gave in an earlier run of the app.
    void StoreConsent(bool accepted) {
        std::ofstream(dir / "consent.json") << "{\"accepted\": " << (accepted ? "true" : "false") << "}";
    }
    static VazeDuzOzadiv::Scripts::AdsHandler* MakeHandler(bool banners, bool showAtStart = true,
                                                           bool interstitials = false) {
        auto* h = engine::Entity::Create("AdsHandler")->AddComponent<VazeDuzOzadiv::Scripts::AdsHandler>();
        h->hasBannerAds = banners;
        h->ShowBannerAtStart = showAtStart;
        h->hasInterstitialAds = interstitials;
        return h;
    }
    static void Run(float seconds) { RunSeconds(seconds); }
};

}  // namespace adstest
