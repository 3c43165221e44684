#include "engine/device/ui/NativeAdView.h"
#include "engine/core/Entity.h"
#include "engine/ui/Graphic.h"

namespace engine::device::ui {

void NativeAdView::Present(NativeAd& ad, Entity& view, NativeAd::View) {
    auto* v = view.GetComponent<NativeAdView>();
    if (!v) v = view.AddComponent<NativeAdView>();
    v->_ad = ad.weak_from_this();
    if (auto* graphic = view.GetComponent<Graphic>()) graphic->raycastTarget = true;
}

void NativeAdView::OnPointerClick(PointerEventData&) {
    if (auto a = _ad.lock()) a->ReportClick();
}

}  // namespace engine::device::ui
