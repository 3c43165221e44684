// toolkit/controllers/cameracontroller/CameraManager.cpp
#include "toolkit/controllers/cameracontroller/CameraManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tervane::Controllers::CameraController {
namespace {
constexpr float FacingDegrees = 2;
}

// Sends the camera to a fixed point. While a target object is farther off than trackBeginDistance,
// OnFrame replaces this point with the object's position.
void CameraManager::SetTarget(engine::Vector3 target) {
    curtTarget = target;
    isTracking = true;
}

void CameraManager::OnFrame() {
    if (IsPaused || !TrackObject) return;
    if (const engine::Entity* target = CurrentTargetObj.get()) {
        const engine::Vector3 at = target->transform()->position();
        // Only the tracked axes count, so on X alone a target that merely rises does not start a
        // follow. Once the gap is within trackBeginDistance, curtTarget keeps the last stored
        // position and the camera finishes its way to that.
        if (Mask(at - transform()->position(), curtTrackAxis).magnitude() > trackBeginDistance) {
            curtTarget = at;
            isTracking = true;
        }
    }
    // Set again each frame, so turning resumes after OnLateFrame has ended it.
    if (CameraBehaviour != AvailableBehaviours::Track) isRotating = true;
}

void CameraManager::OnLateFrame() {
    if (IsPaused) return;
    engine::Transform* t = transform();
    if (isTracking && TrackObject && CameraBehaviour != AvailableBehaviours::Rotate) {
        const Step s = StepToward(t->position(), curtTarget, curtTrackAxis, moveSpeed * engine::Time::deltaTime,
                                  trackStopDistance);
        t->SetPosition(s.position);
        if (s.arrived) {
            // Cleared before the event, so a handler that calls SetTarget starts a new move that
            // is not cancelled on return.
            isTracking = false;
            OnTrackFinish.Raise();
        }
    }
    if (!isRotating) return;
    // The separate rotation target is used only if it is both enabled and set; otherwise the
    // camera looks at the object it follows.
    const engine::Entity* look =
        SeprateRotationTarget && CurrentRotObject ? CurrentRotObject.get() : CurrentTargetObj.get();
    if (!look) return;
    // Measured after the move above, so the turn aims from the camera's new position.
    const engine::Vector3 direction = look->transform()->position() - t->position();
    t->SetRotation(TurnToward(t->rotation(), direction, engine::Time::deltaTime * RotSpeed,
                              {RotationAxis, ClampRotation, MinRotationClamp, MaxRotationClamp}));
    if (engine::Vector3::Angle(t->forward(), direction) < FacingDegrees) {
        // Cleared before the event for the same reason as isTracking: a handler may set it again.
        isRotating = false;
        OnRotationFinished.Raise();
    }
}

}  // namespace Tervane::Controllers::CameraController
