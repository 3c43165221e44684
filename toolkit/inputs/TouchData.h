// toolkit/inputs/TouchData.h
#pragma once
#include "engine/core/Vector.h"

namespace Tervane::Inputs::Mobile {

/// One touch event: which finger of the frame's list, and where on the screen.
struct TouchData {
    int TouchIndex = 0;
    /// Screen pixels, origin at the bottom left; z is always 0.
    engine::Vector3 TouchPosition;
};

}  // namespace Tervane::Inputs::Mobile
