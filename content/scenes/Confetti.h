// content/scenes/Confetti.h
// The burst of paper bits that celebrates a finished picture.
#pragma once
#include <string>
#include "engine/core/Color.h"
#include "engine/gfx/scene/ParticleSystem.h"

namespace content::scenes {

/// Paper bits falling from above one side of the picture (world x), between colours a and b, in
/// one burst when played; not playing on awake.
engine::ParticleSystem* MakeConfetti(const std::string& name, float x, float spread, engine::Color a, engine::Color b);

}  // namespace content::scenes
