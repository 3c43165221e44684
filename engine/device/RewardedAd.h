// A full-screen ad that grants a reward when watched (see FullscreenAd.h).
#pragma once
#include "engine/device/FullscreenAd.h"

namespace engine::device {

class RewardedAd : public FullscreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    /// Answers from Ads::Update after the configured delay: the ad, or nullptr and the error.
    static void Load(std::string adUnitId, LoadCallback done);
    /// earned runs before onClosed when the user watched it through.
    void Show(std::function<void(const Reward&)> earned) { Present(std::move(earned)); }
    Reward GetRewardItem() const;

private:
    explicit RewardedAd(std::string adUnitId) : FullscreenAd(Kind::Rewarded, std::move(adUnitId)) {}
};

}  // namespace engine::device
