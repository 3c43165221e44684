// toolkit/inputs/PinchData.h
#pragma once

namespace Tervane::Inputs::Mobile {

/// One pinch event.
struct PinchData {
    /// Signed change in pixels of the distance between the two fingers since the last report.
    float PinchDistance = 0;
    /// +1 when PinchDistance > 0, otherwise -1; 0 when the pinch starts.
    int NormalizedDirection = 0;
};

}  // namespace Tervane::Inputs::Mobile
