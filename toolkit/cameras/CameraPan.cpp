// toolkit/cameras/CameraPan.cpp
#include "toolkit/cameras/CameraPan.h"
#include "app/foundation/pointer/Util.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "toolkit/cameras/CameraLimits.h"

namespace Tervane {

namespace {
// Place writes this z on each call, so a depth given to the camera elsewhere lasts only until
// then.
constexpr float CameraZ = -10;
}

// The size starts at its largest whatever distanceFromTarget the scene holds. Feed runs before
// Place because it clamps even without input: the default yPan of 180 becomes 90 before the camera
// is first placed.
void CameraPan::OnCreated() {
    touchHandler = entity()->GetComponent<DecorationGames::TouchHandler>();
    cam = entity()->GetComponent<engine::Camera>();
    cameraOrbitDataHolder.distanceFromTarget = cameraOrbitDataHolder.maxDistanceFromTarget;
    Feed();
    Place();
}

void CameraPan::PanCamera(bool restrictPan) {
    // Leaving before UpdateInput also skips Feed, so what the reader last held is not applied
    // again.
    if (DecorationGames::Util::IsPointerOverObject()) return;
    touchHandler->UpdateInput();
    // A reference, so the zeros below land in the reader's own record, which is where Feed takes
    // its input from.
    Tervane::CameraOrbitinputValue& input = touchHandler->cameraOrbitinputValue;
    if (restrictPan) input.hOrbitInput = input.vOrbitInput = 0;
    if (engine::Input::GetMouseButton(0) || input.scrollInput != 0) {
        Feed();
        Place();
    }
}

void CameraPan::OrbitCamera() {
    Feed();
    Place();
}

void CameraPan::Feed() {
    // Without a reader (none on the entity yet) there is no input to take: the camera is only placed.
    const Tervane::CameraOrbitinputValue input = touchHandler ? touchHandler->cameraOrbitinputValue
                                                              : Tervane::CameraOrbitinputValue{};
    OrbitSetting& o = orbitSetting;
    const float dt = engine::Time::deltaTime;
    // Gains are per second: an input of 0.5 at gain 150 over a 0.02 s frame moves the pan by 1.5.
    o.xPan = ClampBetween(o.xPan + input.hOrbitInput * o.xPanSmooth * dt, o.minXPan, o.maxXPan);
    o.yPan = ClampBetween(o.yPan + input.vOrbitInput * o.yPanSmooth * dt, o.minYPan, o.maxYPan);
    if (input.scrollInput != 0) {
        // Only the direction counts: a wide spread and a small one zoom alike.
        const float sign = input.scrollInput > 0 ? 1.0f : -1.0f;
        engine::Log::Info(engine::Str(sign));
        finalZoomSmooth = o.zoomtSmoothMobile;
        CameraOrbitDataHolder& d = cameraOrbitDataHolder;
        // At rate 20 a 0.05 s frame steps the size by 1, so from 8.5 it would reach 9.5 and is
        // held at 9.
        d.distanceFromTarget = ClampBetween(d.distanceFromTarget + sign * o.zoomtSmoothMobile * dt,
                                            d.minDistanceFromTarget, d.maxDistanceFromTarget);
    }
}

void CameraPan::Place() {
    cam->transform()->SetPosition({orbitSetting.xPan, orbitSetting.yPan, CameraZ});
    cam->orthographicSize = cameraOrbitDataHolder.distanceFromTarget;
}

// The tweens change the camera but not the records, so a Place during or after the glide puts it
// back at the recorded pan and size.
void CameraPan::TweenCameraForGameOver(float duration) {
    engine::Transform* t = cam->transform();
    engine::Tweens::Move(t, {0, 0, t->position().z}, duration)->SetEase(engine::Ease::Linear);
    // The lambdas hold their own reference to the camera, not this component, and the alive test
    // stops them using it once it is gone.
    engine::Ref<engine::Camera> camera = cam;
    engine::Tweens::To<float>([camera] { return camera->orthographicSize; },
                              [camera](float v) { camera->orthographicSize = v; },
                              cameraOrbitDataHolder.maxDistanceFromTarget, duration)
        ->SetEase(engine::Ease::Linear)
        ->SetAlive([camera] { return bool(camera); });
}

float CameraPan::GetFinalZoom() {
    finalZoomSmooth = orbitSetting.zoomtSmoothMobile;
    return finalZoomSmooth;
}

}  // namespace Tervane
