// services/ads/FullscreenAdViewer.h
#pragma once
#include <memory>
#include <optional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/core/Routine.h"
#include "engine/device/AdTypes.h"
#include "services/ads/AdLoadState.h"

namespace AppServices {

/// What the interstitial and rewarded viewers share: one load state machine, one retry back-off
/// and one logging scheme. Base is the viewer's component base (a singleton for the interstitial,
/// a plain component for the rewarded viewer); Ad is the ad service's ad type.
///
/// - A load routine waits, drops the ad it holds and asks the service for a new one. At most one
///   runs: every path that starts one refuses while the state is Loading and sets Loading itself.
/// - A failed load or show counts one more failure and retries after GetDelayForReloadingAfterFail:
///   the base delay up to maxAdFailedRetryCount failures, then 10 s more per failure, and never
///   again on its own past the 20th (the delay is then -999, which schedules nothing).
/// - A successful load resets the count and subscribes the ad's logging and reload events.
template <class Base, class Ad>
class FullscreenAdViewer : public Base {
public:
    static constexpr int maxAdFailedRetryCount = 5;
    static constexpr float RetryStepSecs = 10;
    static constexpr int LastRetriedFailure = 20;
    static constexpr float NeverRetry = -999;

    AdLoadState adLoadState = AdLoadState::None;
    float adFailedRetryDelay = 10;
    int adFailedRetryCounter = 0;

    /// The retry delay after the failure just counted, with its log lines.
    float GetDelayForReloadingAfterFail() const;
    /// The first load: the viewer's request load once the ads handler is initialised (at once
    /// when it already is).
    void StartLoadingAd();

protected:
    /// "Interstitial" or "Rewarded", as the log lines name the ad.
    virtual const char* AdName() const = 0;
    /// What the back-off lines start with: "" or "Reward ".
    virtual const char* RetryLogPrefix() const = 0;
    virtual std::string AdUnitId() const = 0;
    /// The viewer's request load.
    virtual void RequestLoad() = 0;
    /// The viewer's scheduled reload, which applies its own tests.
    virtual void LoadAfter(float delay) = 0;
    /// The user closed the ad: the viewer's own reload.
    virtual void ReloadAfterClose() = 0;

    /// Sets Loading, logs the load and starts the load routine with the wait.
    void StartLoad(float wait);
    /// The request load both viewers make: none while Loading or offline.
    void LoadWhenOnline(float wait);
    bool AdsHandlerReady() const;
    /// The start of a show request: logs it and, unless an ad is loaded, warns and (from None or
    /// Failed) starts a load. True when the state is Loaded.
    bool BeginShow();
    /// The held ad when it can be shown; otherwise null, with the not-ready warning.
    std::shared_ptr<Ad> ShowableAd() const;
    const std::shared_ptr<Ad>& heldAd() const { return _ad; }

private:
    engine::Routine LoadRoutine(float wait);
    void OnLoaded(std::shared_ptr<Ad> ad, std::optional<engine::device::AdError> error);
    void ListenToAdEvents(Ad& ad);

    engine::Fresh<std::shared_ptr<Ad>> _ad;
};

}  // namespace AppServices
