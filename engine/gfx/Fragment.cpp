/*
 * Chooses a mip level from the uv derivatives scaled by uvScale; single-level textures skip that
 * and use 0.
 */
#include "engine/gfx/Fragment.h"

#include "engine/gfx/Sampler.h"

namespace engine {

Color FragmentInput::Sample(const Texture* t, Vector2 at, float uvScale) const {
    if (!t) return Color::white();
    float lod = t->mipmapCount() > 1 ? sampler::LodFromDerivatives(*t, dUVdx * uvScale, dUVdy * uvScale) : 0.0f;
    return sampler::Sample(*t, at, lod);
}

}  // namespace engine
