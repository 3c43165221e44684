#include "engine/gfx/Texture.h"
#include "engine/gfx/Sampler.h"

namespace engine {

Texture::~Texture() = default;

Color Texture::Sample(Vector2 uv, float lod) const { return sampler::Sample(*this, uv, lod); }

}  // namespace engine
