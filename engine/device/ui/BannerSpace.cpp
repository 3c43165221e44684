/*
 * Copies the ad service's banner state onto the direct children, switching only those whose own
 * active flag differs.
 */
#include "engine/device/ui/BannerSpace.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/device/Ads.h"

namespace engine::device::ui {

void BannerSpace::Apply() {
    const bool shown = Ads::IsBannerShowing();
    for (Transform* child : transform()->children())
        if (child->entity()->activeSelf() != shown) child->entity()->SetActive(shown);
}

}  // namespace engine::device::ui
