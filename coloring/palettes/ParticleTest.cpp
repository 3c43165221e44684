/*
 * Looks up the entity's particle system once and keeps it in part, while collisions are filtered
 * by tag without using it.
 */
#include "coloring/palettes/ParticleTest.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace ColoringGames {
namespace { constexpr const char* PlayerTag = "Player"; }

void ParticleTest::OnFirstFrame() { part = GetComponent<engine::ParticleSystem>(); }

void ParticleTest::OnParticleCollision(engine::Entity* other) {
    if (other && other->CompareTag(PlayerTag)) engine::Log::Info(other->tag);
}

}  // namespace ColoringGames
