// The device's side of a native ad's views: a view the app registers with a NativeAd becomes
// tappable, and a tap on it is the ad's click. The view keeps the app's own look; only its
// graphic is made a raycast target so the tap reaches it, and an ad-choices view that is a raw
// image is given the service's ad-choices mark.
#pragma once
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/device/NativeAd.h"
#include "engine/ui/EventHandlers.h"

namespace engine::device::ui {

class NativeAdView : public Behaviour, public IPointerClickHandler {
public:
    /// The native view presenter Install() hands to Ads.
    static void Present(NativeAd& ad, Entity& view, NativeAd::View piece);

    /// The ad this view shows now; empty once it is gone.
    std::shared_ptr<NativeAd> ad() const { return _ad.lock(); }
    void OnPointerClick(PointerEventData& e) override;

private:
    Fresh<std::weak_ptr<NativeAd>> _ad;
};

}  // namespace engine::device::ui
