// A small ads world: a temporary data folder, the local ad and consent services reset, frames
// stepped by hand.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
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

namespace adstest {

constexpr float Dt = 1 / 60.f;

class AdsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-ads-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ::setenv("ZORBEL_DATA_DIR", dir.c_str(), 1);
        engine::World::Reset();
        engine::Settings::Set("ads.loadDelay", "0.5");
    }
    void TearDown() override {
        engine::World::Reset();
        ::unsetenv("ZORBEL_DATA_DIR");
        std::filesystem::remove_all(dir);
    }
    // The answer a user gave in an earlier run of the app.
    void StoreConsent(bool accepted) {
        std::ofstream(dir / "consent.json") << "{\"accepted\": " << (accepted ? "true" : "false") << "}";
    }
    static VazeDuzOzadiv::Scripts::AdsHandler* MakeHandler(bool banners, bool showAtStart = true) {
        auto* h = engine::Entity::Create("AdsHandler")->AddComponent<VazeDuzOzadiv::Scripts::AdsHandler>();
        h->hasBannerAds = banners;
        h->ShowBannerAtStart = showAtStart;
        return h;
    }
    static void Run(float seconds) {
        for (int i = 0, n = int(seconds / Dt + 0.5f); i < n; ++i) engine::World::Step(Dt);
    }
};

}  // namespace adstest
