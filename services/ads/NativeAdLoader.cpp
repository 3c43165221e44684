// services/ads/NativeAdLoader.cpp
#include "services/ads/NativeAdLoader.h"
#include "engine/core/Log.h"
#include "engine/device/Ads.h"

using engine::device::Ads;
using engine::device::NativeAd;

namespace AppServices {

// Loads a native ad and copies its content into a panel the scene supplies. Loading starts once
// the ad service is ready, and the callbacks then either store the ad and set adReady or start the
// cool-down that ends in another load. Showing is a separate step that screens ask for, and it
// works from the stored ad.
void NativeAdLoader::OnCreated() {
    if (!instance) instance = this;
}

void NativeAdLoader::OnDestroyed() {
    // A second loader never took the handle, so its destruction must leave the first one
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

void NativeAdLoader::OnFirstFrame() { StartRoutine(StartWhenAdsReady()); }

engine::Routine NativeAdLoader::StartWhenAdsReady() {
    if (AdHolder) AdHolder->SetActive(false);
    // The ad service's own ready signal, not the ads handler's.
    co_await engine::Until([] { return Ads::IsInitialized(); });
    LoadNativeAd();
}

void NativeAdLoader::LoadNativeAd() {
    if (!enableNativeAd || isOnCd) return;
    auto loader = engine::device::AdLoader::ForNativeAd(NativeAdId);
    // The answer can come after the scene has closed, so each callback tests this handle before
    // touching the loader.
    engine::Ref<NativeAdLoader> self = this;
    loader->onAdFailedToLoad = [self](const engine::device::AdError& error) {
        if (!self) return;
        engine::Log::Info(engine::Str("Native ads failed to load! ", error.message));
        if (self->adImg) self->adImg->entity()->SetActive(false);
        // Nothing here stops two requests being in flight together, so a second failure during the
        // cool-down must not start another wait.
        if (!self->isOnCd) self->StartRoutine(self->ResetAdCd());
    };
    loader->onNativeAdClicked = [self] {
        if (self) engine::Log::Info("Native ad was tapped!");
    };
    loader->onNativeAdLoaded = [self](std::shared_ptr<NativeAd> ad) {
        if (!self) return;
        engine::Log::Info("Native ad was Loaded!");
        self->adReady = true;
        self->nativeAd = std::move(ad);
    };
    loader->LoadAd();
}

void NativeAdLoader::SetNativeAd(bool _State) {
    engine::Log::Info(engine::Str("SetNativeAd : ", _State ? "True" : "False"));
    if (!enableNativeAd) {
        if (AdHolder) AdHolder->SetActive(false);
        return;
    }
    if (AdHolder) AdHolder->SetActive(_State);
    if (btnMang) btnMang->ShiftForNativeAd(_State);
}

void NativeAdLoader::ShowNativeAd() {
    if (isOnCd || !enableNativeAd) return;
    engine::Log::Info("I AM SHOWING NATIVE AD");
    // Before the first ad arrives the panel is left as it is.
    if (!adReady) return;
    SetNativeAd(true);
    if (btnMang) btnMang->ShiftForNativeAd(true);
    UpdateNativeImage();
}

void NativeAdLoader::UpdateNativeImage() {
    const std::shared_ptr<NativeAd>& ad = nativeAd;
    if (!ad) {
        SetNativeAd(false);
        engine::Log::Info("No Native ad found");
        return;
    }
    engine::TexturePtr icon = ad->GetIconTexture();
    if (!icon) {
        if (AdHolder) AdHolder->SetActive(false);
        return;
    }
    if (AdHolder) AdHolder->SetActive(true);
    if (adImg) adImg->texture = icon;
    if (TitleText) TitleText->text = ad->GetHeadlineText();
    if (DetailText) DetailText->text = ad->GetBodyText();
    if (CostText) CostText->text = ad->GetPrice();

    if (adImg) ad->RegisterIconImageObject(adImg->entity());
    ad->RegisterAdChoicesLogoObject(adChoice.get());
    if (TitleText) ad->RegisterHeadlineTextObject(TitleText->entity());
    if (DetailText) ad->RegisterBodyTextObject(DetailText->entity());
    if (CostText) ad->RegisterPriceObject(CostText->entity());
}

engine::Routine NativeAdLoader::ResetAdCd() {
    isOnCd = true;
    co_await engine::Wait(adErrorCd);
    // Cleared before the load, which returns at once while the flag is set. With adErrorCd at 90,
    // a failure at 10 s is retried at 100 s.
    isOnCd = false;
    LoadNativeAd();
}

}  // namespace AppServices
