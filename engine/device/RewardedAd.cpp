/*
 * Loads rewarded ads through the base class and hands them out under their own type, with the
 * reward taken from the ad service's configuration.
 */
#include "engine/device/RewardedAd.h"
#include "engine/device/Ads.h"

namespace engine::device {

void RewardedAd::Load(std::string adUnitId, LoadCallback done) {
    LoadAd(std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId))),
           [done = std::move(done)](std::shared_ptr<FullscreenAd> ad, std::optional<AdError> error) {
               // The cast is unchecked and relies on LoadAd answering with the object it was
               // given; null stays null.
               if (done) done(std::static_pointer_cast<RewardedAd>(std::move(ad)), std::move(error));
           });
}

Reward RewardedAd::GetRewardItem() const { return Ads::ConfiguredReward(); }

}  // namespace engine::device
