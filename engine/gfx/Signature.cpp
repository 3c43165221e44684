/*
 * Folds raw bytes, textures, materials and sprites into 64-bit hashes that can be compared between
 * frames. Objects go in by address plus the state that affects drawing, so the values mean
 * something only within one run. The order of the Add calls matters: the same inputs added in
 * another order give another value.
 */
#include "engine/gfx/Signature.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

// Copied with memcpy because p need not be aligned.
inline uint64_t Load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Each step is reversible (the multiplier is odd), so for a given h two different values of v
// never give the same result.
inline uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
}

}  // namespace

uint64_t HashBytes(const void* data, size_t size, uint64_t seed) {
    // Four independent lanes keep the multiplies from waiting on each other.
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t a = seed ^ 0x243F6A8885A308D3ull, b = seed ^ 0x13198A2E03707344ull;
    uint64_t c = seed ^ 0xA4093822299F31D0ull, d = seed ^ 0x082EFA98EC4E6C89ull;
    size_t i = 0;
    // For 45 bytes this loop takes 32, the next one takes 8, and the last 5 go into the
    // zero-filled tail.
    for (; i + 32 <= size; i += 32) {
        a = Mix(a, Load64(p + i));
        b = Mix(b, Load64(p + i + 8));
        c = Mix(c, Load64(p + i + 16));
        d = Mix(d, Load64(p + i + 24));
    }
    for (; i + 8 <= size; i += 8) a = Mix(a, Load64(p + i));
    uint64_t tail = 0;
    if (i < size) std::memcpy(&tail, p + i, size - i);
    // Mixing in the size tells apart blocks that differ only in trailing zeros, such as three zero
    // bytes and four.
    a = Mix(a, tail ^ size);
    return Mix(Mix(Mix(a, b), c), d);
}

namespace {
void AddTextureOf(Signature& s, const Texture* t, bool version) {
    s.Add(static_cast<const void*>(t));
    if (!t) return;
    s.Add(t->width());
    s.Add(t->height());
    s.Add(static_cast<int>(t->filterMode));
    s.Add(static_cast<int>(t->wrapMode));
    if (version) s.Add(t->contentVersion());
}
}  // namespace

void Signature::AddTexture(const Texture* t) { AddTextureOf(*this, t, true); }

void Signature::AddProperties(const PropertySheet& sheet, const Texture* except) {
    for (const auto& [id, v] : sheet.entries()) {
        Add(id);
        Add(static_cast<int>(v.type));
        Add(v.vector);
        // With except null every texture's version counts. The excepted texture still adds its
        // address, size and sampling, so only a change of its pixels goes unnoticed.
        if (v.type == PropertyType::Texture) AddTextureOf(*this, v.texture.get(), v.texture.get() != except || !except);
        if (v.type == PropertyType::Matrix) Add(v.matrix);
    }
}

void Signature::AddMaterial(const Material* m, const Texture* except) {
    Add(static_cast<const void*>(m));
    if (!m) return;
    Add(static_cast<const void*>(m->shader()));
    Add(m->renderQueue());
    AddProperties(m->properties(), except);
}

void Signature::AddSprite(const Sprite* s, const Texture* except) {
    Add(static_cast<const void*>(s));
    if (!s) return;
    AddTextureOf(*this, s->texture().get(), !except || s->texture().get() != except);
    Add(s->rect());
    Add(s->textureOffset().x);
    Add(s->textureOffset().y);
    Add(s->pivot());
    Add(s->pixelsPerUnit());
    Add(static_cast<int>(s->vertices().size()));
}

}  // namespace engine
