// services/ads/BannerAdViewer.cpp
#include "services/ads/BannerAdViewer.h"
#include "app/foundation/TimingExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/ads/AdsHandler.h"

using namespace AppShell;

namespace VazeDuzOzadiv::Scripts {
namespace {
// Waits until AdsReady holds, then creates the banner view, attaches its handlers, starts the load
// and sets its visibility. Offline attempts and failed loads come back through DestroyAndReload,
// which begins the same wait again. AdsReady asks for a live handler as well as a started service,
// because the view's id, size and position are read from that handler.
bool AdsReady() { return AdsHandler::Instance && AdsHandler::Instance->IsInitialized(); }
}  // namespace

void BannerAdViewer::OnCreated() {
    SingletonComponent<BannerAdViewer>::OnCreated();
    engine::SceneManager::DontDestroyOnLoad(entity());
}

void BannerAdViewer::OnDestroyed() {
    DestroyAd();
    SingletonComponent<BannerAdViewer>::OnDestroyed();
}

void BannerAdViewer::StartLoadingAndShowAd() {
    adLoadRoutine = TimingExtensions::WaitUntilAndInvoke(this, AdsReady, [this] {
        _CreateBannerView();
        _LoadAd();
    });
}

void BannerAdViewer::DestroyAndReload() {
    // Without this, two waits could end together and each would build and load a view.
    if (adLoadRoutine) StopRoutine(adLoadRoutine);
    adLoadRoutine = TimingExtensions::WaitUntilAndInvoke(this, AdsReady, [this] {
        // The old view goes only when the wait ends, so a banner on screen stays until its
        // replacement can be made.
        DestroyAd();
        _CreateBannerView();
        _LoadAd();
    });
}

void BannerAdViewer::SetAdVisibility(bool value) {
    if (!_bannerView) return;
    if (value) _bannerView->Show();
    else _bannerView->Hide();
    // AdsHandler::OnAppFocus relies on this value to decide whether to show the banner again.
    _isShowing = value;
}

void BannerAdViewer::DestroyAd() {
    if (!_bannerView) return;
    engine::Log::Info("Destroying banner ad.");
    _bannerView->Destroy();
    _bannerView.reset();
}

void BannerAdViewer::_CreateBannerView() {
    engine::Log::Info("Creating banner view");
    if (_bannerView) DestroyAd();
    AdsHandler* ads = AdsHandler::Instance.get();
    if (!ads) {
        engine::Log::Error("Creating banner view: there is no ads handler");
        return;
    }
    _bannerView = engine::device::BannerAd::Create(ads->BannerADUnitId(), ads->BannerAdSize(), ads->bannerAdPosition);
}

void BannerAdViewer::_LoadAd() {
    if (!AdsHandler::IsNetworkReachable()) {
        // The view just created stays unloaded until the retry replaces it.
        Invoke([this] { DestroyAndReload(); }, OfflineRetryDelay);
        return;
    }
    if (!_bannerView) _CreateBannerView();
    // Creation leaves no view when the ads handler is gone, and there is then nothing to load.
    if (!_bannerView) return;
    // The handlers are attached before Load so that no outcome can arrive unheard.
    ListenToAdEvents();
    engine::Log::Info("Loading banner ad.");
    _bannerView->Load();
    // Before the ad has arrived: a hidden view stays hidden once it loads.
    SetAdVisibility(AdsHandler::Instance && AdsHandler::Instance->ShowBannerAtStart);
    adLoadRoutine = {};
}

void BannerAdViewer::ListenToAdEvents() {
    engine::device::BannerAd& view = *_bannerView;
    engine::Ref<BannerAdViewer> self = this;
    view.onLoaded = [] { engine::Log::Info("Banner view loaded an ad with response : "); };
    view.onLoadFailed = [self](const engine::device::AdError& error) {
        engine::Log::Error(engine::Str("Banner view failed to load an ad with error : ", error.message));
        // The reload is put off with Invoke, which also keeps it from destroying the view while
        // that view's own handler is running.
        if (self) self->Invoke([v = self] { if (v) v->DestroyAndReload(); }, _retryDelayAfterError);
    };
    view.onPaid = [](const engine::device::AdValue& value) {
        engine::Log::Info(engine::Str("Banner view paid ", value.valueMicros, " ", value.currencyCode, "."));
    };
    view.onImpression = [] { engine::Log::Info("Banner view recorded an impression."); };
    view.onClicked = [] { engine::Log::Info("Banner view was clicked."); };
    view.onOpened = [] { engine::Log::Info("Banner view full screen content opened."); };
    view.onClosed = [] { engine::Log::Info("Banner view full screen content closed."); };
}

}  // namespace VazeDuzOzadiv::Scripts
