// toolkit/controllers/GyroscopeManager.h
// Pans the camera it sits on sideways as the device turns, within a limit, and offers a button that
// switches this off (camera home, grey button) and on (white button). On a device without a
// gyroscope, the desktop among them, the button is hidden, the error is logged and nothing pans.
#pragma once
#include <functional>
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"

namespace Tervane {

class GyroscopeManager : public engine::Behaviour {
public:
    /// The device's gyroscope as this component sees it: the platform's by default (none on the
    /// desktop). Tests put a device of their own here; World::Reset restores the platform's.
    struct Device {
        std::function<bool()> supported;
        /// Unbiased rotation rate, radians per second.
        std::function<engine::Vector3()> rotationRateUnbiased;
    };
    static Device& device();

    // from the scene content
    float sensitivity = 2;
    engine::Ref<engine::Entity> gyroButton;
    engine::Gyroscope gyroscope;
    bool gyroEnabled = false;
    engine::Vector3 initialCameraPosition;
    /// The wanted position.
    engine::Vector3 CameraPosition;
    engine::Ref<engine::Animator> anim;
    /// x: the sideways limit (y is not used).
    engine::Vector2 _moveLimit;
    bool MoveCamera = false;

    void Gyro();
    void StopAnim();
    /// Does nothing; the coloring screen calls it while it saves.
    void DisableGyro() {}

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Tervane
