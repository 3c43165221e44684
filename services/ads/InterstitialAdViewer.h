// services/ads/InterstitialAdViewer.h
#pragma once
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/device/InterstitialAd.h"
#include "services/ads/FullscreenAdViewer.h"

namespace AppServices {

class InterstitialAdViewer;
using InterstitialAdViewerBase =
    FullscreenAdViewer<AppShell::SingletonComponent<InterstitialAdViewer>, engine::device::InterstitialAd>;

/// Keeps one interstitial loaded on the ads entity and shows it when a screen asks through the
/// ads handler, at most once per AdsHandler::TimeBetweenInterstitialAdInSecs on the app clock;
/// the next one is loaded 5 s after the last is closed.
class InterstitialAdViewer : public InterstitialAdViewerBase {
public:
    static constexpr float RequestLoadWaitSecs = 2;
    static constexpr float ReloadAfterCloseSecs = 5;

    /// Seconds on the app clock: when the viewer was created, then when the last ad was shown.
    float LastInterstitialShownTime = 0;

    InterstitialAdViewer() = default;

    /// Loads (after a 2 s wait) unless a load is under way or the device is offline; a loaded ad
    /// is replaced.
    void LoadInterstitialAd();
    /// The scheduled reload: none for a negative delay or while Loading or Loaded; no network test.
    void LoadInterstitialAd(float delay);
    void ShowInterstitialAd();

    const engine::device::InterstitialAd* interstitialAd() const { return heldAd().get(); }

protected:
    void OnCreated() override;
    const char* AdName() const override { return "Interstitial"; }
    const char* RetryLogPrefix() const override { return ""; }
    std::string AdUnitId() const override;
    void RequestLoad() override { LoadInterstitialAd(); }
    void LoadAfter(float delay) override { LoadInterstitialAd(delay); }
    void ReloadAfterClose() override { LoadInterstitialAd(ReloadAfterCloseSecs); }
};

}  // namespace AppServices
