/*
 * Grows an entity by adding to its scale, not multiplying it: at scaleSpeed 5, a 0.02 s step adds
 * 0.1 to each axis at any size, until the removal booked at the first frame.
 */
#include "coloring/sprite_coloring/old/FillEffectScaler.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace ColoringGames {

void FillEffectScaler::OnFirstFrame() { engine::Destroy(entity(), destroyDelay); }

void FillEffectScaler::OnPhysicsStep() {
    const float grow = scaleSpeed * engine::Time::deltaTime;
    transform()->SetLocalScale(transform()->localScale() + engine::Vector3{grow, grow, grow});
}

}  // namespace ColoringGames
