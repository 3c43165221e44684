// A full-screen ad shown between screens (see FullscreenAd.h).
#pragma once
#include "engine/device/FullscreenAd.h"

namespace engine::device {

class InterstitialAd : public FullscreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    /// Answers from Ads::Update after the configured delay: the ad, or nullptr and the error.
    static void Load(std::string adUnitId, LoadCallback done);
    void Show() { Present(nullptr); }

private:
    explicit InterstitialAd(std::string adUnitId) : FullscreenAd(Kind::Interstitial, std::move(adUnitId)) {}
};

}  // namespace engine::device
