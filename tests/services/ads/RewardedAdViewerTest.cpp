/*
 * Follows a rewarded ad from load to show, reward and reload, then checks the retry limit and the
 * saved unlocks. The viewer starts loading by itself once the handler has brought the ad service
 * up; ShowRewardedAd tells whether an ad was handed over, and OnRewardEarned fires later, when it
 * has been watched. RewardAdDataHandler is tested apart from the viewer, through the preference
 * strings it writes.
 */
#include "services/ads/RewardedAdViewer.h"
#include <vector>
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "services/ads/RewardAdDataHandler.h"
#include "tests/services/ads/AdsFixture.h"

using AppServices::AdLoadState;
using AppServices::RewardAdDataHandler;
using VazeDuzOzadiv::Modules::Ads::RewardedAdViewer;
using namespace adstest;

TEST_F(AdsTest, RewardedGrantsOnlyWhatWasFilledAndWatched) {
    // One row per outcome of the first load. The refusal text is null in the filled row and is
    // read just in the branch where no ad was handed over.
    struct Case {
        const char* name;
        bool testAds, offline;
        bool handedOver;
        const char* said;     // the line that tells why, or what was earned
        const char* refusal;  // the show request's warning
    };
    for (const Case& c : std::vector<Case>{
             {"filled: watched through, rewarded", true, false, true,
              "User has earned the reward. Reward type : reward Reward amount : 1", nullptr},
             // The failure has set up its retry, which waits as a load.
             {"no fill: nothing granted", false, false, false, "Rewarded ad failed to load an ad with error : no fill",
              "Rewarded ad is not ready yet."},
             {"offline: nothing requested, nothing granted", true, true, false, "No Internet Connection",
              "Rewarded ad is not loaded yet. Loading Now!!"},
         }) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::Settings::Set("ads.testAds", c.testAds ? "true" : "false");
        engine::Http::SetOffline(c.offline);
        engine::LogCapture log;
        MakeHandler(false);
        auto* v = engine::Entity::Create("RewardButton")->AddComponent<RewardedAdViewer>();
        int earned = 0;
        // Counting the calls, instead of setting a flag, also catches a reward granted twice for
        // one viewing.
        v->OnRewardEarned.AddBound([&earned] { ++earned; });
        Run(1);  // no wait before a rewarded load: the answer comes after the service's half second
        EXPECT_EQ(v->IsAdLoaded(), c.handedOver);

        EXPECT_EQ(v->ShowRewardedAd(), c.handedOver);
        EXPECT_EQ(earned, 0) << "the reward comes once watched, not when handed over";
        Run(0.5f);  // the default presenter closes it at once, watched through
        EXPECT_EQ(earned, c.handedOver ? 1 : 0);
        EXPECT_TRUE(log.Contains(c.said));
        if (c.handedOver) {
            EXPECT_TRUE(log.Contains("Rewarded Ad full screen content closed."));
            // The reload needs the service's half second, so 0.6 s is enough if it was requested
            // at the close with no extra wait.
            Run(0.6f);  // closed: the next one is loaded at once
            EXPECT_TRUE(v->IsAdLoaded());
        } else {
            EXPECT_TRUE(log.Contains(c.refusal));
            EXPECT_FALSE(v->IsAdLoaded());
        }
        engine::Http::SetOffline(false);
    }
}

TEST_F(AdsTest, RewardedStopsRetryingAfterTheTwentyFirstFailureUntilAsked) {
    engine::Settings::Set("ads.testAds", "false");
    MakeHandler(false);
    auto* v = engine::Entity::Create("RewardButton")->AddComponent<RewardedAdViewer>();
    // RunUntilDone gives a negative result when the limit passes first. If the waits match those
    // tested for the interstitial viewer, they add up to 50 s after failures 1 to 5 and 1350 s
    // after failures 6 to 20. With 21 answers of half a second that is about 1411 s, inside the
    // limit of 1500.
    ASSERT_GE(RunUntilDone([&] { return v->adFailedRetryCounter == 21; }, 1500), 0);
    engine::LogCapture log;
    Run(300);
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 0);
    EXPECT_FALSE(log.Contains("Rewarded ad failed"));
    // An explicit load is accepted although retries have stopped. It does not clear the failure
    // count, so the next failure makes it 22.
    v->LoadRewardedAd();
    EXPECT_EQ(v->adLoadState, AdLoadState::Loading);
    Run(1);
    EXPECT_EQ(v->adFailedRetryCounter, 22);
}

TEST_F(AdsTest, RewardUnlocksMatchWholeNamesOnly) {
    EXPECT_FALSE(RewardAdDataHandler::IsGameUnlocked("Animals", "Cat"));
    RewardAdDataHandler::SaveUnlockedGame("Animals", "Cat");
    RewardAdDataHandler::SaveUnlockedGame("Animals", "Dog");
    RewardAdDataHandler::SaveUnlockedGame("Fish", "Catfish");
    RewardAdDataHandler::SaveUnlockedGame("Fish", "Catfish");
    // Each name is stored between its own pair of bars and appended to the category's string.
    // Saving Catfish twice therefore stores it twice, which does not affect the lookup.
    EXPECT_EQ(engine::Prefs::GetString("Animals"), "|Cat||Dog|");
    EXPECT_EQ(engine::Prefs::GetString("Fish"), "|Catfish||Catfish|");
    struct Case { const char* category; const char* item; bool unlocked; };
    // The bars are part of the match: "|Ca|" does not occur in "|Cat||Dog|", nor "|fish|" in
    // "|Catfish|", although the bare names would. Birds was never saved and reads as locked.
    for (const Case& c : std::vector<Case>{{"Animals", "Cat", true},
                                           {"Animals", "Dog", true},
                                           {"Animals", "Ca", false},
                                           {"Fish", "Cat", false},
                                           {"Fish", "fish", false},
                                           {"Birds", "Cat", false}})
        EXPECT_EQ(RewardAdDataHandler::IsGameUnlocked(c.category, c.item), c.unlocked) << c.category << " " << c.item;
    // Saved to disk: a new run reads them back.
    engine::Prefs::Load();
    EXPECT_TRUE(RewardAdDataHandler::IsGameUnlocked("Animals", "Dog"));
}
