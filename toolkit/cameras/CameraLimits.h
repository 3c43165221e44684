// toolkit/cameras/CameraLimits.h
// The one clamp both cameras keep themselves in range with.
#pragma once
#include <algorithm>

namespace Tervane {

/// Clamps v between two limits given in either order. Scenes set limits as "low" and "high"
/// fields, and the orbit camera's defaults are 90 and -90: taken in the order written, every value
/// would end at one edge or the other.
inline float ClampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

/// Keeps a camera centre whose half view is halfView inside [mapMin, mapMax]; a map narrower than
/// the view has no such place, and the camera sits at its middle instead.
inline float ClampToMap(float v, float mapMin, float mapMax, float halfView) {
    const float lo = mapMin + halfView, hi = mapMax - halfView;
    if (lo > hi) return (mapMin + mapMax) / 2;
    return std::clamp(v, lo, hi);
}

}  // namespace Tervane
