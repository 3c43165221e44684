// services/ads/NativeAdLoader.h
#pragma once
#include <memory>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/device/NativeAd.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/ads/BackButtonScaleManager.h"

namespace AppServices {

/// Fills an ad panel laid out in a screen with a native ad: icon, headline, body, price and the
/// ad-choices logo, each registered with the ad. A failed load waits adErrorCd seconds and tries
/// again; loads and shows are refused meanwhile. Off unless the scene content enables it.
///
/// Screens reach the loader through `instance`, a handle that reads empty once the loader is
/// destroyed (its scene closed), so a screen's call made while its own scene goes down, or from
/// a later scene without a loader, reaches nothing: callers test it first.
class NativeAdLoader : public engine::Behaviour {
public:
    std::string NativeAdId = NativeAdTestUnitId;
    // from the scene content
    engine::Ref<engine::Entity> AdHolder;
    engine::Ref<engine::RawImage> adImg;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Text> DetailText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Entity> adChoice;
    engine::Ref<BackButtonScaleManager> btnMang;
    bool enableNativeAd = false;

    float adErrorCd = 90;
    /// Kept for the scene content; nothing reads it.
    float adRefreshMin = 15;
    /// Set once an ad has loaded; a later failure leaves it set and the last ad shown.
    engine::Fresh<bool> adReady{false};
    engine::Fresh<bool> isOnCd{false};
    /// Kept for the scene content; nothing reads it.
    int notLoadedThreshold = 6;
    engine::Fresh<std::shared_ptr<engine::device::NativeAd>> nativeAd;

    /// The loader screens call: the first one created while none is alive.
    static inline engine::Ref<NativeAdLoader> instance;

    static constexpr const char* NativeAdTestUnitId = "zorbel-test-native";

    NativeAdLoader() = default;

    /// One request, unless native ads are off or the cool-down runs.
    void LoadNativeAd();
    /// Shows or hides the panel and tells the back button; with native ads off only ever hides it.
    void SetNativeAd(bool _State);
    void ShowNativeAd();
    /// Puts the held ad into the panel and registers the panel's views with it.
    void UpdateNativeImage();
    engine::Routine ResetAdCd();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine StartWhenAdsReady();
};

}  // namespace AppServices
