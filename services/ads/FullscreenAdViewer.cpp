// services/ads/FullscreenAdViewer.cpp
#include "services/ads/FullscreenAdViewer.h"
#include <cctype>
#include "app/foundation/TimingExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/InterstitialAdViewer.h"
#include "services/ads/RewardedAdViewer.h"

using VazeDuzOzadiv::Scripts::AdsHandler;

namespace AppServices {

// Takes one full-screen ad through loading, showing and reloading, with adLoadState deciding what
// may happen next. StartLoad marks the state and runs LoadRoutine, whose result reaches OnLoaded:
// success keeps the ad and hooks its events, failure is counted and passed to LoadAfter with the
// delay worked out here. A show is checked twice, by BeginShow on the state and by ShowableAd on
// the ad itself. Closing the ad leads to ReloadAfterClose, and a failed show is handled like a
// failed load.
template <class Base, class Ad>
float FullscreenAdViewer<Base, Ad>::GetDelayForReloadingAfterFail() const {
    // Callers raise the counter before asking, so the first failure arrives here as 1.
    const int c = adFailedRetryCounter;
    if (c <= maxAdFailedRetryCount) return adFailedRetryDelay;
    // The delay grows by one step per failure past the limit: three failures beyond
    // maxAdFailedRetryCount wait adFailedRetryDelay plus three times RetryStepSecs.
    float delay = adFailedRetryDelay + static_cast<float>(c - maxAdFailedRetryCount) * RetryStepSecs;
    engine::Log::Info(engine::Str(RetryLogPrefix(), "Ad Failed Retry Delay is increased to ", delay,
                                  " secs as ad has failed consequently ", c, " times"));
    // Past this count NeverRetry replaces the delay just computed. A successful load sets the
    // counter back to 0 and the series starts over.
    if (c > LastRetriedFailure) {
        delay = NeverRetry;
        engine::Log::Info(engine::Str(RetryLogPrefix(), "Ad has failed ", c,
                                      " times. Ad Failed Retry Delay is set to -999f so that it will never be called again"));
    }
    return delay;
}

template <class Base, class Ad>
bool FullscreenAdViewer<Base, Ad>::AdsHandlerReady() const {
    return AdsHandler::Instance && AdsHandler::Instance->IsInitialized();
}

template <class Base, class Ad>
void FullscreenAdViewer<Base, Ad>::StartLoadingAd() {
    if (AdsHandlerReady()) return RequestLoad();
    engine::Ref<FullscreenAdViewer> self = this;
    // The condition reads false and the action does nothing once the viewer is gone.
    AppShell::TimingExtensions::WaitUntilAndInvoke(this, [self] { return self && self->AdsHandlerReady(); }, [self] {
        if (self) self->RequestLoad();
    });
}

template <class Base, class Ad>
bool FullscreenAdViewer<Base, Ad>::BeginShow() {
    engine::Log::Info(engine::Str("Inside Show", AdName(), "Ad"));
    switch (adLoadState) {
        case AdLoadState::Loaded: return true;
        case AdLoadState::Loading: engine::Log::Warning(engine::Str(AdName(), " ad is not ready yet.")); return false;
        case AdLoadState::None:
        case AdLoadState::Failed: break;
    }
    // With no ad held, the show request turns into a load and returns false; it is not remembered,
    // so the caller has to ask again later.
    engine::Log::Warning(engine::Str(AdName(), " ad is not loaded yet. Loading Now!!"));
    StartLoadingAd();
    return false;
}

template <class Base, class Ad>
std::shared_ptr<Ad> FullscreenAdViewer<Base, Ad>::ShowableAd() const {
    // The Loaded state alone is not enough, as the ad can still refuse through CanShow. The caller
    // gets a shared pointer, which keeps the ad alive even if _ad is reset meanwhile.
    if (_ad && _ad->CanShow()) return _ad;
    engine::Log::Warning(engine::Str(AdName(), " ad is not ready yet."));
    return nullptr;
}

template <class Base, class Ad>
void FullscreenAdViewer<Base, Ad>::StartLoad(float wait) {
    std::string kind = AdName();
    // The cast matters because tolower is undefined for negative char values. A name such as
    // "Rewarded" is logged as "rewarded".
    if (!kind.empty()) kind[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kind[0])));
    engine::Log::Info(engine::Str("Loading the ", kind, " ad."));
    // Set before the routine begins its wait, so a LoadWhenOnline call during that wait starts no
    // second load.
    adLoadState = AdLoadState::Loading;
    this->StartRoutine(LoadRoutine(wait));
}

template <class Base, class Ad>
void FullscreenAdViewer<Base, Ad>::LoadWhenOnline(float wait) {
    // Loading is tested first, so a pending load causes no offline warning. When offline, the
    // state stays as it was and nothing is scheduled here.
    if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    StartLoad(wait);
}

template <class Base, class Ad>
engine::Routine FullscreenAdViewer<Base, Ad>::LoadRoutine(float wait) {
    co_await engine::Wait(wait);
    // The previous ad is released after the wait and before the new request, so at most one is
    // held.
    if (_ad) {
        _ad->Destroy();
        _ad.reset();
    }
    engine::Ref<FullscreenAdViewer> self = this;
    Ad::Load(AdUnitId(), [self](std::shared_ptr<Ad> ad, std::optional<engine::device::AdError> error) {
        if (self) self->OnLoaded(std::move(ad), std::move(error));
    });
}

template <class Base, class Ad>
void FullscreenAdViewer<Base, Ad>::OnLoaded(std::shared_ptr<Ad> ad, std::optional<engine::device::AdError> error) {
    // A missing ad counts as a failure even without an error, and is logged as "no ad".
    if (!ad || error) {
        adLoadState = AdLoadState::Failed;
        ++adFailedRetryCounter;
        engine::Log::Error(engine::Str(AdName(), " ad failed to load an ad with error : ",
                                       error ? error->message : std::string("no ad")));
        LoadAfter(GetDelayForReloadingAfterFail());
        return;
    }
    adLoadState = AdLoadState::Loaded;
    adFailedRetryCounter = 0;
    // The local service sends no response information with its ads.
    engine::Log::Info(engine::Str(AdName(), " ad loaded with response : "));
    _ad = std::move(ad);
    // Goes through _ad, since the parameter was emptied by the move.
    ListenToAdEvents(*_ad);
}

template <class Base, class Ad>
void FullscreenAdViewer<Base, Ad>::ListenToAdEvents(Ad& ad) {
    // The name is copied into the handlers, so those that only log do not depend on the viewer
    // still existing.
    const std::string name = AdName();
    engine::Ref<FullscreenAdViewer> self = this;
    ad.onPaid = [name](const engine::device::AdValue& value) {
        engine::Log::Info(engine::Str(name, " ad paid ", value.valueMicros, " ", value.currencyCode, "."));
    };
    ad.onImpression = [name] { engine::Log::Info(engine::Str(name, " ad recorded an impression.")); };
    ad.onClicked = [name] { engine::Log::Info(engine::Str(name, " ad was clicked.")); };
    ad.onOpened = [name] { engine::Log::Info(engine::Str(name, " ad full screen content opened.")); };
    ad.onClosed = [name, self] {
        engine::Log::Info(engine::Str(name, " ad full screen content closed."));
        if (!self) return;
        // Reset before the reload step, so a show requested from here on does not take the used ad
        // for a loaded one.
        self->adLoadState = AdLoadState::None;
        engine::Log::Info(engine::Str(name, " Ad full screen content closed."));
        self->ReloadAfterClose();
    };
    ad.onShowFailed = [name, self](const engine::device::AdError& error) {
        const std::string line = engine::Str(name, " ad failed to open full screen content with error : ", error.message);
        engine::Log::Error(line);
        if (!self) return;
        self->adLoadState = AdLoadState::Failed;
        // Failed shows and failed loads share one counter, so both lengthen the next delay and
        // count towards the last retry.
        ++self->adFailedRetryCounter;
        engine::Log::Error(line);
        self->LoadAfter(self->GetDelayForReloadingAfterFail());
    };
}

// The template's members are defined in this source file, so each pair of base and ad type used
// elsewhere needs its own instantiation here, or the program will not link.
template class FullscreenAdViewer<AppShell::SingletonComponent<InterstitialAdViewer>, engine::device::InterstitialAd>;
template class FullscreenAdViewer<engine::Behaviour, engine::device::RewardedAd>;

}  // namespace AppServices
