#include "engine/gfx/Texture.h"
#include "engine/gfx/Sampler.h"

namespace engine {

Texture::~Texture() = default;

uint64_t Texture::contentVersion() const {
    static std::atomic<uint64_t> next{1};
    if (_touched.exchange(false, std::memory_order_relaxed)) _version = next.fetch_add(1, std::memory_order_relaxed);
    return _version;
}

Color Texture::Sample(Vector2 uv, float lod) const { return sampler::Sample(*this, uv, lod); }

}  // namespace engine
