// services/ads/BackButtonScaleManager.cpp
#include "services/ads/BackButtonScaleManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace AppServices {

// Hooks the button's click to ResetScale, which waits for delay and then sets the scale to 1.
// OnEnabled sets the same scale at once, covering a button that was inactive when clicked. The
// position is read once at the first frame, so ShiftForNativeAd(false) must come after that to
// have a place to return to.
void BackButtonScaleManager::OnFirstFrame() {
    if (auto* button = entity()->GetComponent<engine::Button>()) {
        engine::Ref<BackButtonScaleManager> self = this;
        button->onClick.Add([self] {
            // An inactive button cannot run a routine; its scale is put back when it is enabled.
            if (self && self->entity()->activeInHierarchy()) self->StartRoutine(self->ResetScale());
        });
    } else {
        engine::Log::Warning(engine::Str("BackButtonScaleManager on ", entity()->name(), " has no button"));
    }
    origPos = transform()->localPosition();
}

void BackButtonScaleManager::OnEnabled() { transform()->SetLocalScale(engine::Vector3(1, 1, 1)); }

void BackButtonScaleManager::ShiftForNativeAd(bool adVisible) {
    engine::Log::Info(engine::Str("ShiftForNativeAd : ", adVisible ? "True" : "False"));
    if (adVisible)
        SetPos();
    else
        transform()->SetLocalPosition(origPos);
}

void BackButtonScaleManager::SetPos() {
    ShowingNativeAD = true;
    engine::Log::Info("called native show");
}

void BackButtonScaleManager::ChangeBackButtonPosition() {
    // Only a RectTransform has an anchored position; for a plain transform the cast gives null and
    // the button stays put.
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) {
        engine::Log::Warning("ChangeBackButtonPosition: the back button has no rect transform");
        return;
    }
    rt->SetAnchoredPosition({300, rt->anchoredPosition().y});
}

engine::Routine BackButtonScaleManager::ResetScale() {
    // A second click during the wait starts a second routine; both end by setting the same scale,
    // so their order does not matter.
    co_await engine::Wait(delay);
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace AppServices
