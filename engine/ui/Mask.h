// Clips the graphics below it to its own rect, like RectMask2D; the graphic on the mask's entity
// is drawn only with showMaskGraphic (it still takes raycasts either way). The clip follows the
// rect's screen bounds, not the shape of the mask graphic's sprite.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    Mask() = default;

    bool showMaskGraphic = true;
};

}  // namespace engine
