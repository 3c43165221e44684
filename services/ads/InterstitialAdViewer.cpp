// services/ads/InterstitialAdViewer.cpp
#include "services/ads/InterstitialAdViewer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/ads/AdsHandler.h"

using VazeDuzOzadiv::Scripts::AdsHandler;

namespace AppServices {

// Puts a minimum gap between full-screen ads on top of the shared load state machine. A show
// request must pass BeginShow, then the interval test, then ShowableAd; only then is the clock
// stamped and the ad shown. Loads come back here from the base through the overrides in the
// header.
void InterstitialAdViewer::OnCreated() {
    InterstitialAdViewerBase::OnCreated();
    engine::SceneManager::DontDestroyOnLoad(entity());
    // So the first interstitial comes no sooner than one interval after start-up.
    LastInterstitialShownTime = engine::Time::time;
}

std::string InterstitialAdViewer::AdUnitId() const {
    return AdsHandler::Instance ? AdsHandler::Instance->InterstitialADUnitId() : std::string();
}

void InterstitialAdViewer::LoadInterstitialAd() { LoadWhenOnline(RequestLoadWaitSecs); }

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
    // Refusing Loaded keeps a reload scheduled earlier from replacing an ad that has arrived
    // since.
    if (delay < 0 || adLoadState == AdLoadState::Loading || adLoadState == AdLoadState::Loaded) return;
    StartLoad(delay);
}

void InterstitialAdViewer::ShowInterstitialAd() {
    if (!BeginShow()) return;
    const float interval = AdsHandler::Instance ? AdsHandler::Instance->TimeBetweenInterstitialAdInSecs : 0;
    const float elapsed = engine::Time::time - LastInterstitialShownTime;
    // With an interval of 30 and the last ad at 100, a request at 120 is refused and one at 130
    // passes.
    if (elapsed < interval) {
        engine::Log::Warning(engine::Str("Interstitial Ad is NOT shown as time passed since last ad is only ", elapsed,
                                         " secs < ", interval, " secs"));
        return;
    }
    auto ad = ShowableAd();
    if (!ad) return;
    engine::Log::Info("Showing interstitial ad.");
    LastInterstitialShownTime = engine::Time::time;
    ad->Show();
}

}  // namespace AppServices
