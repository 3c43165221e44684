// toolkit/inputs/MobileInputManager.cpp
#include "toolkit/inputs/MobileInputManager.h"
#include <cmath>
#include "engine/input/Input.h"

namespace Tervane::Inputs::Mobile {
namespace {
using engine::TouchPhase;

bool Over(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// A distance of exactly 0 gets direction -1, as when a pinch ends right after a report and leaves
// no remainder.
PinchData Change(float distance) { return {distance, distance > 0 ? 1 : -1}; }
}  // namespace

void MobileInputManager::OnFirstFrame() {
    if (supportCrossPlatformTesting) isOnPc = false;
}

void MobileInputManager::OnFrame() {
    const int count = engine::Input::touchCount();
    if (count > 0) {
        if (supportMultiTouch) {
            for (int i = 0; i < engine::Input::touchCount(); ++i) Dispatch(i, engine::Input::GetTouch(i));
        } else {
            Dispatch(0, engine::Input::GetTouch(0));
        }
    }
    // Runs after the per-touch events, so listeners hear of a finger's press or release before the
    // pinch event of the same frame.
    if (count == 2) PinchStep(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
}

void MobileInputManager::Dispatch(int index, const engine::Touch& touch) const {
    const TouchData data{index, {touch.position.x, touch.position.y, 0}};
    switch (touch.phase) {
        case TouchPhase::Began: HasTapped.Raise(data); break;
        case TouchPhase::Stationary: HasHeld.Raise(data); break;
        case TouchPhase::Moved: HasMoved.Raise(data); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: HasEnded.Raise(data); break;
    }
}

// With pinchDelta 1, fingers landing 100 apart set both distances to 100; a move to 100.6 changes
// only updatedPinchDIstance, and a move to 101.5 reports 1.5 and makes 101.5 the new reference.
void MobileInputManager::PinchStep(const engine::Touch& a, const engine::Touch& b) {
    const float d = (a.position - b.position).magnitude();
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        initialPinchDistance = d;
        updatedPinchDIstance = d;
        _pinching = true;
        PinchStarted.Raise({0, 0});
    }
    if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
        updatedPinchDIstance = d;
        // A change below pinchDelta is not reported yet; the reference stays put until it is.
        if (std::fabs(initialPinchDistance - d) >= pinchDelta) {
            // The change is taken before the next line overwrites the reference it is measured
            // from.
            const PinchData change = Change(d - initialPinchDistance);
            initialPinchDistance = updatedPinchDIstance;
            _pinching = true;
            HasPinched.Raise(change);
        }
    }
    // The remainder uses the distance at the last movement: a reference of 101.5 and a last
    // movement to 102 give 0.5. The flag drops before the event goes out, so the second finger's
    // release raises nothing.
    if ((Over(a.phase) || Over(b.phase)) && _pinching) {
        _pinching = false;
        PinchEnded.Raise(Change(updatedPinchDIstance - initialPinchDistance));
    }
}

}  // namespace Tervane::Inputs::Mobile
