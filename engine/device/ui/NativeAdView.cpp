#include "engine/device/ui/NativeAdView.h"
#include "engine/core/Entity.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"

namespace engine::device::ui {

void NativeAdView::Present(NativeAd& ad, Entity& view, NativeAd::View piece) {
    auto* v = view.GetComponent<NativeAdView>();
    if (!v) v = view.AddComponent<NativeAdView>();
    v->_ad = ad.weak_from_this();
    // The ad-choices mark is the service's own: it draws it into the view the app gave it.
    if (piece == NativeAd::View::AdChoicesLogo)
        if (auto* image = view.GetComponent<RawImage>()) image->texture = ad.GetAdChoicesLogoTexture();
    if (auto* graphic = view.GetComponent<Graphic>()) graphic->raycastTarget = true;
}

void NativeAdView::OnPointerClick(PointerEventData&) {
    if (auto a = _ad.lock()) a->ReportClick();
}

}  // namespace engine::device::ui
