// toolkit/cameras/OrbitSetting.h
// Where the orbit camera looks and how far it may go, edited in the scene.
#pragma once

namespace Tervane {

struct OrbitSetting {
    float xPan = 20;
    float yPan = 180;
    // The limits may be given either way round (the defaults are): see CameraLimits.h.
    float minXPan = 90;
    float maxXPan = -90;
    float minYPan = 90;
    float maxYPan = -90;
    /// Gains of the vertical and horizontal input.
    float yPanSmooth = 150;
    float xPanSmooth = 150;
    /// Kept for the scenes; nothing reads it.
    float zoomtSmooth = 20;
    /// The zoom rate, in orthographic size a second.
    float zoomtSmoothMobile = 20;
};

}  // namespace Tervane
