// services/ads/BannerAdViewer.h
#pragma once
#include <memory>
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "engine/device/BannerAd.h"

namespace VazeDuzOzadiv::Scripts {

/// Owns the ad service's banner view on the ads entity: creates and loads it once the service is
/// initialised, and replaces it after an offline attempt (30 s later) or a failed load (10 s
/// later), without limit for as long as the app runs.
class BannerAdViewer : public AppShell::SingletonComponent<BannerAdViewer> {
public:
    static constexpr float _retryDelayAfterError = 10;
    static constexpr float OfflineRetryDelay = 30;

    BannerAdViewer() = default;

    void StartLoadingAndShowAd();
    /// At most one wait-then-load routine is pending: a new one stops the old one first.
    void DestroyAndReload();
    /// Without a view nothing happens and IsShowing keeps its value.
    void SetAdVisibility(bool value);
    void DestroyAd();

    bool IsShowing() const { return _isShowing; }
    const engine::device::BannerAd* bannerView() const { return _bannerView.get(); }
    bool HasPendingLoad() const { return adLoadRoutine.IsRunning(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void _CreateBannerView();
    void _LoadAd();
    void ListenToAdEvents();

    engine::Fresh<std::shared_ptr<engine::device::BannerAd>> _bannerView;
    engine::Fresh<engine::RoutineHandle> adLoadRoutine;
    engine::Fresh<bool> _isShowing{false};
};

}  // namespace VazeDuzOzadiv::Scripts
