// toolkit/cameras/decoration/TouchHandler.h
// The orbit camera's input reader: one finger (or the mouse) pans, two fingers (or the wheel)
// zoom. It keeps only the pan finger and the last zoom positions between frames.
#pragma once
#include <array>
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/core/Vector.h"
#include "toolkit/cameras/CameraOrbitinputValue.h"

namespace DecorationGames {

class TouchHandler : public engine::Behaviour {
public:
    static constexpr float PanSpeed = 20;
    static constexpr float ZoomSpeedTouch = 0.1f;
    /// Kept for the scenes; nothing reads it.
    static constexpr float ZoomSpeedMouse = 0.5f;

    Tervane::CameraOrbitinputValue cameraOrbitinputValue;

    /// Refreshes cameraOrbitinputValue from this frame's input.
    void UpdateInput();
    /// Does nothing: the camera zooms from scrollInput.
    void ZoomCamera(float offset, float speed);

private:
    void TouchInput();
    void MouseInput();

    engine::Fresh<engine::Vector3> lastPanPosition;
    engine::Fresh<int> panFingerId{0};
    engine::Fresh<bool> wasZoomingLastFrame{false};
    engine::Fresh<std::array<engine::Vector2, 2>> lastZoomPositions;
};

}  // namespace DecorationGames
