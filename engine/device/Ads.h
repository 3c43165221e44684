// A local ad service standing in for an ad network's SDK. It serves no real ads: loads succeed
// or fail after a delay taken from settings, and the UI draws a placeholder panel through the
// presenter hooks. Settings read:
//   ads.loadDelay (seconds, 1)  time from Load to its answer
//   ads.fail (bool, false)      every load fails with no fill
//   ads.rewardType ("reward"), ads.rewardAmount (1)   what a rewarded ad grants
// Offline (Http::IsReachable false) every load fails with a network error.
// All timing runs off Update(dt), which the frame loop calls, so a test steps it exactly.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include "engine/device/AdTypes.h"

namespace engine::device {

class BannerAd;
class FullscreenAd;

class Ads {
public:
    using AdapterStatusMap = std::map<std::string, AdapterStatus>;
    /// Shows or hides the panel of a loaded banner.
    using BannerPresenter = std::function<void(const BannerAd& banner, bool visible)>;
    /// Shows a full-screen ad; calls closed(rewardEarned) once the user has closed it.
    using FullscreenPresenter = std::function<void(FullscreenAd& ad, std::function<void(bool rewardEarned)> closed)>;

    /// Answers at the next Update with the status of each adapter. May be called again; it
    /// answers again.
    static void Initialize(std::function<void(const AdapterStatusMap&)> done);
    static bool IsInitialized();

    static void SetChildDirected(ChildDirected tag);
    static ChildDirected GetChildDirected();

    static void Update(double deltaSeconds);

    /// nullptr puts back the default, which only logs (a full-screen ad is then closed at once,
    /// its reward earned).
    static void SetBannerPresenter(BannerPresenter presenter);
    static void SetFullscreenPresenter(FullscreenPresenter presenter);

    /// Drops pending work, presenters and state (tests).
    static void Reset();

    // For the ad classes.
    /// Runs fn at the first Update at which the seconds have passed; 0 is the next Update.
    static void Schedule(double seconds, std::function<void()> fn);
    static double LoadDelay();
    /// How a load that ends now ends: nullopt for success.
    static std::optional<AdError> LoadOutcome(const std::string& adUnitId);
    static Reward ConfiguredReward();
    static void PresentBanner(const BannerAd& banner, bool visible);
    static void PresentFullscreen(FullscreenAd& ad, std::function<void(bool rewardEarned)> closed);
};

}  // namespace engine::device
