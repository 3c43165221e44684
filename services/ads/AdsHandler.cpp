// services/ads/AdsHandler.cpp
#include "services/ads/AdsHandler.h"
#include <algorithm>
#include "app/foundation/extensions/CustomExtensions.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Ads.h"
#include "engine/device/BannerAd.h"
#include "engine/net/Http.h"
#include "services/ads/BannerAdViewer.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/ads/PrivacyOptionsButton.h"

using namespace AppServices;

using engine::device::Ads;
using engine::device::AdSize;
using engine::device::Consent;
using engine::device::ConsentError;

namespace VazeDuzOzadiv::Scripts {
namespace {

// The local ad service keeps its own clock; it advances with the frames like the rest of the app.
void InstallAdsClock() {
    // The function-local static registers the system on the first call only, so calling this again
    // cannot make the ad clock run twice as fast. It is fed unscaled time, so the clock does not
    // follow the game's time scale.
    static const int system = engine::World::AddSystem(
        engine::Phase::Input, [] { Ads::Update(engine::Time::unscaledDeltaTime); }, 100);
    (void)system;
}

const char* StateName(engine::device::AdapterStatus::State s) {
    // Every state other than Ready is reported as NotReady.
    return s == engine::device::AdapterStatus::State::Ready ? "Ready" : "NotReady";
}

std::string StatusText(const Ads::AdapterStatusMap& statuses) {
    std::string text;
    // The separator is left out while the text is still empty, so two adapters give "a: Ready (x),
    // b: NotReady (y)" and an empty map gives an empty string.
    for (const auto& [name, status] : statuses)
        text += engine::Str(text.empty() ? "" : ", ", name, ": ", StateName(status.state), " (", status.description, ")");
    return text;
}

// An anchored adaptive banner: the given width, a height that grows with it within the usual band.
AdSize AdaptiveSize(int width) {
    // A width of zero or less becomes 1, so the returned size is never empty.
    width = std::max(width, 1);
    // The height is 15% of the width in whole numbers, held to 50..90: width 320 gives 48, raised
    // to 50; width 400 gives 60; width 728 gives 109, cut to 90.
    return {width, std::clamp(width * 15 / 100, 50, 90)};
}

}  // namespace

std::string AdsHandler::BannerADUnitId() const { return useBannerTestId ? _bannerAdTestUnitId : _bannerADUnitId; }

std::string AdsHandler::InterstitialADUnitId() const {
    return useInterstitialTestId ? _interstitialAdTestUnitId : _interstitialADUnitId;
}

AdSize AdsHandler::BannerAdSize() const {
    // The cases return directly, so control gets past the switch only for a value outside the
    // enumerators, such as 1 or 3. That is logged and treated as a standard banner.
    switch (bannerAdSize) {
        case BannerAdSizeEnum::Banner: return AdSize::Banner();
        case BannerAdSizeEnum::MediumRectangle: return AdSize::MediumRectangle();
        case BannerAdSizeEnum::LeaderBoard: return AdSize::Leaderboard();
        case BannerAdSizeEnum::AdaptiveBanner:
            // bannerAdWidth counts only when bannerAdCustomWidth is set; otherwise the banner
            // takes the screen's width at the moment of the call.
            return AdaptiveSize(bannerAdCustomWidth ? bannerAdWidth : engine::Screen::width);
    }
    engine::Log::Error("Ad Size Not Proper");
    return AdSize::Banner();
}

// Reports the visibility last applied to a view, not whether an ad has arrived in it.
bool AdsHandler::IsBannerAdShowing() const { return _bannerAdViewer && _bannerAdViewer->IsShowing(); }

engine::Vector2 AdsHandler::BannerSize() const {
    // The pointer is borrowed from the viewer, which may replace its view on a reload, so it is
    // used only within this call.
    const auto* view = _bannerAdViewer ? _bannerAdViewer->bannerView() : nullptr;
    if (!view) {
        engine::Log::Error("BannerSize: there is no banner view");
        return {0, 0};
    }
    return {float(view->size().width), float(view->size().height)};
}

bool AdsHandler::IsNetworkReachable() {
    // Both kinds of viewer ask this before they load, so an offline device logs the warning on
    // each such attempt.
    if (engine::Http::IsReachable()) return true;
    engine::Log::Warning("No Internet Connection");
    return false;
}

void AdsHandler::ShowBannerAd() {
    // A request made before StartUp has finished is dropped, not remembered; the first visibility
    // comes from ShowBannerAtStart instead.
    if (!hasBannerAds || !_startupDone) return;
    if (_bannerAdViewer) _bannerAdViewer->SetAdVisibility(true);
    engine::Log::Info("TESTING ADS :: Show Banner Ad called :: Banner Ad should be visible now!!");
}

void AdsHandler::HideBannerAd() {
    if (!hasBannerAds || !_startupDone) return;
    if (_bannerAdViewer) _bannerAdViewer->SetAdVisibility(false);
    engine::Log::Info("TESTING ADS :: Hide Banner Ad called :: Banner Ad should be Hidden now!!");
}

void AdsHandler::LoadBannerAd() {
    if (!hasBannerAds) return;
    // Before start-up there is no viewer to reload yet.
    if (!_bannerAdViewer) return;
    // The reload waits for the ad service if needed, and the new view takes its visibility from
    // ShowBannerAtStart, not from the view it replaces.
    _bannerAdViewer->DestroyAndReload();
    engine::Log::Info("TESTING ADS :: Load Banner Ad called :: Banner Ad should be Loaded now!!");
}

void AdsHandler::LoadInterstitialAd() {
    if (!hasInterstitialAds || !_startupDone) return;
    if (_interstitialAdViewer) _interstitialAdViewer->LoadInterstitialAd();
    engine::Log::Info("TESTING ADS :: Load Intersitial Ad called :: Interstitial Ad should be loaded now!!");
}

void AdsHandler::ShowInterstitialAd() {
    if (!hasInterstitialAds || !_startupDone) return;
    if (_interstitialAdViewer) _interstitialAdViewer->ShowInterstitialAd();
    engine::Log::Info("TESTING ADS :: Show Interstitial Ad called :: Interstitial Ad should be visible now!!");
}

void AdsHandler::OnFirstFrame() {
    if (Instance) {
        // Only a different handler destroys its entity; the registered one just returns and does
        // not start up a second time.
        if (Instance.get() != this) engine::Destroy(entity());
        return;
    }
    // Set before StartUp, because the viewers created there reach their settings and the
    // initialised flag through Instance.
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(entity());
    InstallAdsClock();
    StartUp();
}

void AdsHandler::StartUp() {
    // Consent is asked for first, but nothing here waits for the answer: the viewers are added at
    // once and hold back their own loading until IsInitialized is true.
    ConsentStart();
    if (hasBannerAds) {
        // A viewer already on the entity is reused. With its flag off a kind of ad gets no viewer
        // from here, which is why the public calls test the pointer.
        _bannerAdViewer = Library::Extensions::CustomExtensions::GetOrAddComponent<BannerAdViewer>(entity());
        _bannerAdViewer->StartLoadingAndShowAd();
    }
    if (hasInterstitialAds) {
        _interstitialAdViewer =
            Library::Extensions::CustomExtensions::GetOrAddComponent<AppServices::InterstitialAdViewer>(entity());
        _interstitialAdViewer->StartLoadingAd();
    }
    // Set last, so the show, hide and interstitial calls act only once the viewers are in place.
    _startupDone = true;
}

void AdsHandler::ConsentStart() {
    // The answer can come after this handler is gone, so the callback holds a Ref and does nothing
    // once it reads empty.
    engine::Ref<AdsHandler> self = this;
    Consent::Update(false, [self](std::optional<ConsentError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void AdsHandler::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    // An error ends the chain here: no form is requested and the ad service is not started, so the
    // viewers keep waiting.
    if (error) {
        engine::Log::Error(error->message);
        return;
    }
    engine::Ref<AdsHandler> self = this;
    Consent::LoadAndShowIfRequired([self](std::optional<ConsentError> formError) {
        if (self) self->OnConsentFormDismissed(std::move(formError));
    });
    // A consent given in an earlier run lets ads start now, without waiting for any form.
    if (Consent::CanRequestAds()) InitializeAdSdk();
}

void AdsHandler::OnConsentFormDismissed(std::optional<ConsentError> error) {
    // Nothing is started from here after a form error, but the service may already be running
    // through the check made in OnConsentInfoUpdated.
    if (error) {
        engine::Log::Error(error->message);
        return;
    }
    if (Consent::CanRequestAds()) InitializeAdSdk();
    // The answer may have changed whether privacy options must be offered.
    if (auto* button = engine::FindFirst<PrivacyOptionsButton>()) button->RefreshInteractable();
}

void AdsHandler::InitializeAdSdk() {
    // The local ad service raises every event on the main thread already.
    if (isChildDirected) Ads::SetChildDirected(engine::device::ChildDirected::Yes);
    engine::Ref<AdsHandler> self = this;
    // The child-directed setting above comes before this call so that it already holds when the
    // service starts.
    Ads::Initialize([self](const Ads::AdapterStatusMap& statuses) {
        engine::Log::Info(engine::Str("Ads initialization complete: ", StatusText(statuses)));
        for (const auto& [name, status] : statuses) {
            if (status.state == engine::device::AdapterStatus::State::NotReady)
                engine::Log::Info(engine::Str("Adapter: ", name, " not ready."));
            else
                engine::Log::Info(engine::Str("Adapter: ", name, " is initialized."));
        }
        // Set once the service reports back, even if some adapters are not ready. This is the flag
        // the viewers' waits poll, so their first loads begin after it.
        if (self) self->_isInitialized = true;
    });
}

void AdsHandler::OnAppFocus(bool focused) {
    // Coming back to the app applies Show again to a banner that was showing; one that was hidden
    // stays hidden.
    if (focused && IsBannerAdShowing()) ShowBannerAd();
}

}  // namespace VazeDuzOzadiv::Scripts
