// toolkit/cameras/CameraPan.h
// Places an orthographic camera from two pan values and a size, fed by the reader on the same
// entity: one finger (or the mouse) pans, two fingers (or the wheel) zoom. The scene drives it
// with PanCamera each frame; the records hold all of its state.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gfx/scene/Camera.h"
#include "toolkit/cameras/CameraOrbitDataHolder.h"
#include "toolkit/cameras/OrbitSetting.h"
#include "toolkit/cameras/decoration/TouchHandler.h"

namespace Tervane {

class CameraPan : public engine::Behaviour {
public:
    engine::Ref<DecorationGames::TouchHandler> touchHandler;
    float finalZoomSmooth = 0;
    engine::Ref<engine::Camera> cam;
    // from the scene content
    CameraOrbitDataHolder cameraOrbitDataHolder;
    OrbitSetting orbitSetting;

    /// Reads the input and moves the camera; nothing in a frame whose first touch began over the
    /// UI. restrictPan keeps the zoom and drops the pan.
    void PanCamera(bool restrictPan);
    /// Feeds the last input and places the camera.
    void OrbitCamera();
    /// Glides the camera to (0, 0) and out to its largest size over duration seconds.
    void TweenCameraForGameOver(float duration);
    float GetFinalZoom();

protected:
    void OnCreated() override;

private:
    void Feed();
    void Place();
};

}  // namespace Tervane
