// toolkit/cameras/PinchScaleLimiter.h
// Pinch-to-scale kept between half and twice the size, the same in x and y.
#pragma once
#include "toolkit/cameras/PinchToScale.h"

namespace Tervane {

class PinchScaleLimiter : public PinchToScale {
public:
    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 2;

protected:
    /// The pinch's own scaling first, in the same frame, then the limit.
    void OnFrame() override;
};

}  // namespace Tervane
