/*
 * Schedules a single delayed call on the first frame that destroys its own entity.
 */
#include "coloring/palettes/DestroyParticles.h"
#include "engine/core/World.h"

namespace ColoringGames {

void DestroyParticles::OnFirstFrame() { Invoke([this] { RemoveParticle(); }, destroyTime, "RemoveParticle"); }

void DestroyParticles::RemoveParticle() { engine::Destroy(entity()); }

}  // namespace ColoringGames
