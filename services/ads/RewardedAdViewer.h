// services/ads/RewardedAdViewer.h
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/device/RewardedAd.h"
#include "services/ads/FullscreenAdViewer.h"

namespace VazeDuzOzadiv::Modules::Ads {

using RewardedAdViewerBase = AppServices::FullscreenAdViewer<engine::Behaviour, engine::device::RewardedAd>;

/// A scene component that keeps one rewarded ad loaded, shows it when asked and raises
/// OnRewardEarned when the user has watched it through. No fill, or no network, grants nothing:
/// the request says false and the load fails and backs off like any failure.
class RewardedAdViewer : public RewardedAdViewerBase {
public:
    bool useTestAd = true;
    // from the scene content
    std::string _adUnitId;
    static constexpr const char* ADTestUnitId = "zorbel-test-rewarded";
    /// The scene content binds what the reward unlocks.
    engine::Event<> OnRewardEarned;

    RewardedAdViewer() = default;

    /// Loads at once unless a load is under way or the device is offline; a loaded ad is replaced.
    void LoadRewardedAd();
    /// The scheduled reload: none for a negative delay; else as LoadRewardedAd, after the delay.
    void LoadRewardedAd(float delay);
    /// True when the ad was handed over to be shown (before the user has watched it).
    bool ShowRewardedAd();
    bool IsAdLoaded() const { return heldAd() && adLoadState == AppServices::AdLoadState::Loaded; }

    const engine::device::RewardedAd* rewardedAd() const { return heldAd().get(); }

protected:
    void OnFirstFrame() override { StartLoadingAd(); }
    const char* AdName() const override { return "Rewarded"; }
    const char* RetryLogPrefix() const override { return "Reward "; }
    std::string AdUnitId() const override { return useTestAd ? ADTestUnitId : _adUnitId; }
    void RequestLoad() override { LoadRewardedAd(); }
    void LoadAfter(float delay) override { LoadRewardedAd(delay); }
    void ReloadAfterClose() override { LoadRewardedAd(); }
};

}  // namespace VazeDuzOzadiv::Modules::Ads
