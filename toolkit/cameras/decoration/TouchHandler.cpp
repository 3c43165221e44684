// toolkit/cameras/decoration/TouchHandler.cpp
#include "toolkit/cameras/decoration/TouchHandler.h"
#include "engine/input/Input.h"

namespace DecorationGames {

using engine::Input;

void TouchHandler::UpdateInput() {
    cameraOrbitinputValue = {};
    // The desktop is a touch device here (its left button is finger 0), so it takes the touch
    // rules: a drag is one finger that begins and moves, and a right-button drag two fingers. Its
    // wheel, though, is a pinch that lasts a single frame, which the two-finger rule spends as the
    // pinch's first frame and never turns into zoom; the wheel axis fills in for it (see TouchInput).
    if (Input::touchSupported())
        TouchInput();
    else
        MouseInput();
}

void TouchHandler::TouchInput() {
    const int count = Input::touchCount();
    if (count == 2) {
        const std::array<engine::Vector2, 2> now{Input::GetTouch(0).position, Input::GetTouch(1).position};
        if (wasZoomingLastFrame) {
            const float before = engine::Vector2::Distance(lastZoomPositions.value()[0], lastZoomPositions.value()[1]);
            cameraOrbitinputValue.scrollInput = engine::Vector2::Distance(now[0], now[1]) - before;
        } else {
            wasZoomingLastFrame = true;
        }
        lastZoomPositions = now;
    } else {
        wasZoomingLastFrame = false;
        if (count == 1) {
            const engine::Touch touch = Input::GetTouch(0);
            if (touch.phase == engine::TouchPhase::Began) {
                lastPanPosition = engine::Vector3(touch.position.x, touch.position.y, 0);
                panFingerId = touch.fingerId;
            } else if (touch.phase == engine::TouchPhase::Moved && touch.fingerId == panFingerId) {
                cameraOrbitinputValue.hOrbitInput = Input::GetAxisRaw("Mouse X");
                cameraOrbitinputValue.vOrbitInput = Input::GetAxisRaw("Mouse Y");
            }
        }
    }
    // Forward is away from the user on the wheel, as spreading is on the fingers: both enlarge.
    if (cameraOrbitinputValue.scrollInput == 0) cameraOrbitinputValue.scrollInput = Input::GetAxisRaw("Mouse ScrollWheel");
}

void TouchHandler::MouseInput() {
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) {
        cameraOrbitinputValue.hOrbitInput = Input::GetAxisRaw("Mouse X");
        cameraOrbitinputValue.vOrbitInput = Input::GetAxisRaw("Mouse Y");
    }
    cameraOrbitinputValue.scrollInput = Input::GetAxisRaw("Mouse ScrollWheel");
}

void TouchHandler::ZoomCamera(float, float) {}

}  // namespace DecorationGames
