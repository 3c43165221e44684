// services/ads/BackButtonScaleManager.h
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace AppServices {

/// Sits on the shared back button: puts its scale back after a click (whatever enlarged it) and
/// its position back when a native ad stops needing the room.
class BackButtonScaleManager : public engine::Behaviour {
public:
    // from the scene content; kept for the coloring screen, nothing reads it yet
    std::string ColoringSceneName;
    /// Seconds between a click and the scale reset.
    float delay = 0.5f;
    /// Raised when a native ad is shown; nothing clears it.
    bool ShowingNativeAD = false;
    /// The button's local position when the component started.
    engine::Vector3 origPos;

    BackButtonScaleManager() = default;

    /// true leaves the button where it is; false puts it back at origPos.
    void ShiftForNativeAd(bool adVisible);
    void SetPos();
    /// Moves the button to x 300 of its anchored position, keeping y.
    void ChangeBackButtonPosition();
    engine::Routine ResetScale();

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
};

}  // namespace AppServices
