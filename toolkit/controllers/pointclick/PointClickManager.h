// toolkit/controllers/pointclick/PointClickManager.h
// Moves the object it sits on toward a target point on chosen axes at a constant speed, in the
// physics step, optionally within position limits, and optionally turns it (or a separate body)
// toward the way it goes. Reaching the point (a masked offset below 0.2) raises OnReached.
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "toolkit/controllers/Approach.h"

namespace Tervane::Controllers::PointClick {

using AvailableTrackAaxis = AxisSet;
using RotationOptions = AxisSet;
using HasReachedDestination = std::function<void()>;

class PointClickManager : public engine::Behaviour {
public:
    static constexpr float StopDistance = 0.2f;

    // from the scene content
    float moveSpeed = 1.5f;
    AvailableTrackAaxis curtTrackAxis = AvailableTrackAaxis::X;
    bool overrideTargetWhileMoving = true;

    engine::Vector3 curtTarget;
    engine::Vector3 tempRotationTarget;
    bool isTracking = false;

    // from the scene content
    bool RotatePlayerWhileMoving = false;
    float RotSpeed = 2;
    engine::Ref<engine::Entity> RotObj;
    RotationOptions RotationAxis = RotationOptions::X;
    bool ClampRotation = false;
    bool ClampLocation = false;
    bool SeprateRotBody = false;
    engine::Vector3 MinRotationClamp, MaxRotationClamp;
    engine::Vector3 MinPosClamp, MaxPosClamp;

    engine::Event<> OnReached;

    /// Ignored while moving unless overrideTargetWhileMoving.
    void SetTarget(engine::Vector3 target);

protected:
    void OnPhysicsStep() override;

private:
    engine::Entity* RotationBody();
};

}  // namespace Tervane::Controllers::PointClick
