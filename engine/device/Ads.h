// A local ad service standing in for an ad network's SDK. It serves no real ads. By default it
// fills nothing: every load answers "no fill", so a family sees no ad space and the app runs its
// no-fill paths. With ads.testAds on it fills every request with a test ad, which the UI draws as
// a placeholder panel through the presenter hooks. Settings read:
//   ads.loadDelay (seconds, 1)  time from Load to its answer
//   ads.testAds (bool, false)   fill requests with test ads (for tests and for working on ads)
//   ads.fail (bool, false)      with test ads on, every load fails with no fill all the same
//   ads.rewardType ("reward"), ads.rewardAmount (1)   what a rewarded ad grants
// Offline (Http::IsReachable false) every load fails with a network error.
// All timing runs off Update(dt), which the frame loop calls, so a test steps it exactly.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include "engine/device/AdTypes.h"
#include "engine/device/NativeAd.h"

namespace engine {
class Entity;
}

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
    /// Makes the app's view of a native ad's piece tappable (a tap is NativeAd::ReportClick).
    using NativeViewPresenter = std::function<void(NativeAd& ad, Entity& view, NativeAd::View piece)>;

    /// Answers at the next Update with the status of each adapter. May be called again; it
    /// answers again.
    static void Initialize(std::function<void(const AdapterStatusMap&)> done);
    /// The service's own ready signal: true from the first Initialize answer on, for the rest of
    /// the run. What waits for the ad service itself (native ads) waits for this.
    static bool IsInitialized();
    /// Whether a loaded banner is on screen now (shown and not destroyed).
    static bool IsBannerShowing();

    static void SetChildDirected(ChildDirected tag);
    static ChildDirected GetChildDirected();

    static void Update(double deltaSeconds);

    /// nullptr puts back the default, which only logs (a full-screen ad is then closed at once,
    /// its reward earned).
    static void SetBannerPresenter(BannerPresenter presenter);
    static void SetFullscreenPresenter(FullscreenPresenter presenter);
    /// nullptr puts back the default, which does nothing (taps are then reported by hand).
    static void SetNativeViewPresenter(NativeViewPresenter presenter);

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
    static void PresentNativeView(NativeAd& ad, Entity& view, NativeAd::View piece);
};

}  // namespace engine::device
