/*
 * Starts a routine on the first frame that waits, then destroys the whole entity, not just this
 * component.
 */
#include "coloring/palettes/RemoveParticles.h"
#include "engine/core/World.h"

namespace ColoringGames {

void RemoveParticles::OnFirstFrame() { StartRoutine(RemoveAfter()); }

engine::Routine RemoveParticles::RemoveAfter() {
    co_await engine::Wait(_timeAlive);
    engine::Destroy(entity());
}

}  // namespace ColoringGames
