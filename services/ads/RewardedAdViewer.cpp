// services/ads/RewardedAdViewer.cpp
#include "services/ads/RewardedAdViewer.h"
#include "engine/core/Log.h"

namespace VazeDuzOzadiv::Modules::Ads {

// Adds the reward callback to the shared load and show logic, passing an earned reward on to
// OnRewardEarned while this component still exists.
void RewardedAdViewer::LoadRewardedAd() { LoadWhenOnline(0); }

void RewardedAdViewer::LoadRewardedAd(float delay) {
    // This test is what drops the base's NeverRetry delay of -999, which ends the automatic
    // retries.
    if (delay >= 0) LoadWhenOnline(delay);
}

bool RewardedAdViewer::ShowRewardedAd() {
    if (!BeginShow()) return false;
    auto ad = ShowableAd();
    if (!ad) return false;
    engine::Log::Info("Showing rewarded ad.");
    engine::Ref<RewardedAdViewer> self = this;
    ad->Show([self](const engine::device::Reward& reward) {
        engine::Log::Info(engine::Str("User has earned the reward. Reward type : ", reward.type,
                                      " Reward amount : ", reward.amount));
        if (self) self->OnRewardEarned.Raise();
    });
    return true;
}

}  // namespace VazeDuzOzadiv::Modules::Ads
