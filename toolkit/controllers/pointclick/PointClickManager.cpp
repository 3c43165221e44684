// toolkit/controllers/pointclick/PointClickManager.cpp
#include "toolkit/controllers/pointclick/PointClickManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tervane::Controllers::PointClick {

void PointClickManager::SetTarget(engine::Vector3 target) {
    // With overrideTargetWhileMoving off, the first target stands until arrival clears isTracking;
    // calls made before that are dropped, not queued.
    if (isTracking && !overrideTargetWhileMoving) return;
    curtTarget = target;
    isTracking = true;
}

void PointClickManager::OnPhysicsStep() {
    if (!isTracking) return;
    engine::Transform* t = transform();
    // Speed times the fixed time step gives the longest move of one pass: at 1.5 units a second
    // and a step of 0.02 s that is 0.03 units.
    const Step s = StepToward(t->position(), curtTarget, curtTrackAxis, moveSpeed * engine::Time::fixedDeltaTime,
                              StopDistance);
    engine::Vector3 at = s.position;
    if (ClampLocation) {
        for (int a = 0; a < 3; ++a) {
            // Limits hold on tracked axes only, so an untracked coordinate may lie outside its
            // range and stay there.
            if (!HasAxis(curtTrackAxis, a)) continue;
            const float limited = engine::Mathf::Clamp(at[a], MinPosClamp[a], MaxPosClamp[a]);
            if (limited == at[a]) continue;
            // The point is pulled back to where the step took us, so it lies at most one step
            // beyond the limit and the approach can end there.
            curtTarget[a] = at[a];
            // Written after curtTarget has taken the unlimited value. With a maximum of 5 and a
            // step to 5.02, the target becomes 5.02 and the object stays at 5, leaving 0.02 on
            // that axis, well under StopDistance.
            at[a] = limited;
        }
    }
    t->SetPosition(at);
    if (s.arrived) {
        // Cleared before the event, so a handler of OnReached can call SetTarget for the next leg
        // even when overriding is off, and that request is not undone here.
        isTracking = false;
        OnReached.Raise();
    }
    if (!RotatePlayerWhileMoving) return;
    engine::Transform* body = RotationBody()->transform();
    // The turn uses the offset measured for this step, so the arriving pass still turns the body
    // toward the old target even if a handler has just set a new one.
    body->SetRotation(TurnToward(body->rotation(), s.offset, engine::Time::fixedDeltaTime * RotSpeed,
                                 {RotationAxis, ClampRotation, MinRotationClamp, MaxRotationClamp}));
}

engine::Entity* PointClickManager::RotationBody() {
    if (!SeprateRotBody) return entity();
    if (engine::Entity* body = RotObj.get()) return body;
    // This is reached on every physics step of a move with turning on, so a missing body repeats
    // the warning until the object arrives.
    engine::Log::Warning(
        engine::Str("No rotation body assigned for ", name(), " Point Click Manager! Using self as target."));
    return entity();
}

}  // namespace Tervane::Controllers::PointClick
