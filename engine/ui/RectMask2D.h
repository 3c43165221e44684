// Clips the graphics of its subtree (its own included) to its rect: what falls outside is neither
// drawn nor hit by raycasts. The clip is the rect's screen bounds; masks nest by intersection.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    RectMask2D() = default;
};

}  // namespace engine
