// toolkit/cameras/CameraOrbitDataHolder.h
// The orbit camera's orthographic size and its limits, edited in the scene.
#pragma once

namespace Tervane {

struct CameraOrbitDataHolder {
    float distanceFromTarget = 2;
    float minDistanceFromTarget = 2;
    /// Also the size the camera starts at.
    float maxDistanceFromTarget = 9;
};

}  // namespace Tervane
