// services/ads/AdsHandler.h
#pragma once
#include <optional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/device/AdTypes.h"
#include "engine/device/Consent.h"
#include "services/ads/BannerAdSizeEnum.h"

namespace AppServices {
class InterstitialAdViewer;
}

namespace VazeDuzOzadiv::Scripts {

class BannerAdViewer;

/// The app's one entry point to advertising. The first handler to start keeps its entity across
/// scene loads, asks for consent, starts the ad service with child-directed requests once ads may
/// be requested, and adds its viewers to its own entity; later copies destroy their entity.
class AdsHandler : public engine::Behaviour {
public:
    static inline engine::Ref<AdsHandler> Instance;

    bool IsInitialized() const { return _isInitialized; }
    bool isChildDirected = true;

    // from the scene content
    bool hasBannerAds = false;
    bool ShowBannerAtStart = false;
    bool useBannerTestId = true;
    bool showBannerRedArea = false;
    std::string _bannerADUnitId;
    static constexpr const char* _bannerAdTestUnitId = "zorbel-test-banner";
    engine::device::AdPosition bannerAdPosition = engine::device::AdPosition::Bottom;
    BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::Banner;
    bool bannerAdCustomWidth = false;
    int bannerAdWidth = 0;

    bool hasInterstitialAds = false;
    bool useInterstitialTestId = true;
    std::string _interstitialADUnitId;
    static constexpr const char* _interstitialAdTestUnitId = "zorbel-test-interstitial";
    float TimeBetweenInterstitialAdInSecs = 90;

    AdsHandler() = default;

    std::string BannerADUnitId() const;
    std::string InterstitialADUnitId() const;
    engine::device::AdSize BannerAdSize() const;
    bool IsBannerAdShowing() const;
    /// Width and height of the current banner view; (0, 0) without one.
    engine::Vector2 BannerSize() const;

    /// True when the device reports any internet reachability; else warns "No Internet Connection".
    static bool IsNetworkReachable();

    void ShowBannerAd();
    void HideBannerAd();
    void LoadBannerAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd();

    void ConsentStart();
    void OnConsentInfoUpdated(std::optional<engine::device::ConsentError> error);
    /// May run twice in one start-up (after the update and after the form); harmless.
    void InitializeAdSdk();

    bool startupDone() const { return _startupDone; }
    BannerAdViewer* bannerAdViewer() const { return _bannerAdViewer.get(); }
    AppServices::InterstitialAdViewer* interstitialAdViewer() const { return _interstitialAdViewer.get(); }

protected:
    void OnFirstFrame() override;
    void OnAppFocus(bool focused) override;

private:
    void StartUp();
    void OnConsentFormDismissed(std::optional<engine::device::ConsentError> error);

    engine::Fresh<bool> _isInitialized{false};
    engine::Fresh<engine::Ref<BannerAdViewer>> _bannerAdViewer;
    engine::Fresh<engine::Ref<AppServices::InterstitialAdViewer>> _interstitialAdViewer;
    engine::Fresh<bool> _startupDone{false};
};

}  // namespace VazeDuzOzadiv::Scripts
