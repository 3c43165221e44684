// toolkit/cameras/PinchScaleLimiter.cpp
#include "toolkit/cameras/PinchScaleLimiter.h"
#include <algorithm>
#include "engine/core/Transform.h"

namespace Tervane {

void PinchScaleLimiter::OnFrame() {
    PinchToScale::OnFrame();
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    // Growing from 1.8 by a ratio of 1.2 gives 2.16, held at 2. Only x is measured; y takes its
    // value.
    const float x = std::clamp(s.x, MinScale, MaxScale);
    t->SetLocalScale({x, x, s.z});
}

}  // namespace Tervane
