// The room a screen keeps for a banner, such as a backdrop behind it. Its child objects show only
// while the ad service has a banner on screen, so a screen that asks for the banner where none is
// filled shows no empty ad space. The object itself stays as the app sets it.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine::device::ui {

class BannerSpace : public Behaviour {
protected:
    void OnEnabled() override { Apply(); }
    // After the ad service and the screens have had their say this frame, before it is drawn.
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace engine::device::ui
