// toolkit/controllers/cameracontroller/CameraManager.h
// Makes the object it sits on, normally a camera, follow a target object on chosen axes and turn
// toward it. Following starts when the target is farther than trackBeginDistance on the masked
// axes and stops below trackStopDistance, so in between the camera rests. The checks run in the
// frame update and the moves after every frame update.
#pragma once
#include <functional>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "toolkit/controllers/Approach.h"

namespace Tervane::Controllers::CameraController {

using AvailableTrackAxis = AxisSet;
using RotationOptions = AxisSet;
enum class AvailableBehaviours { Track = 0, Rotate = 1, TrackAndRotate = 2 };

using HasReachedDestination = std::function<void()>;
using HasFinishedRotation = std::function<void()>;

class CameraManager : public engine::Behaviour {
public:
    engine::Vector3 curtTarget;
    bool isTracking = false;
    bool isRotating = false;

    // from the scene content
    bool TrackObject = false;
    bool IsPaused = false;
    engine::Ref<engine::Entity> CurrentTargetObj;
    engine::Ref<engine::Entity> CurrentRotObject;
    bool SeprateRotationTarget = false;
    AvailableBehaviours CameraBehaviour = AvailableBehaviours::Track;
    AvailableTrackAxis curtTrackAxis = AvailableTrackAxis::X;
    float moveSpeed = 1.5f;
    float trackBeginDistance = 1;
    float trackStopDistance = 0.2f;
    float RotSpeed = 2;
    RotationOptions RotationAxis = RotationOptions::X;
    bool ClampRotation = false;
    engine::Vector3 MinRotationClamp, MaxRotationClamp;

    engine::Event<> OnTrackFinish;
    engine::Event<> OnRotationFinished;

    void SetTarget(engine::Vector3 target);

protected:
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace Tervane::Controllers::CameraController
