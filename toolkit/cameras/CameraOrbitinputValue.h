// toolkit/cameras/CameraOrbitinputValue.h
// One frame of the orbit camera's input, as the reader makes it.
#pragma once

namespace Tervane {

struct CameraOrbitinputValue {
    float scrollInput = 0;
    float hOrbitInput = 0;
    float vOrbitInput = 0;
};

}  // namespace Tervane
