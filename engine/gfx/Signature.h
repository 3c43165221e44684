// A running 64-bit hash of everything a picture depends on, so a frame whose inputs did not change
// can be recognised without drawing it (see SceneRendering.h and WindowFrame.h for the rules).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class PropertySheet;
class Texture;
class Sprite;

/// Hash of a block of memory; fast enough to run over a window frame every frame.
uint64_t HashBytes(const void* data, size_t size, uint64_t seed = 0);

class Signature {
public:
    void Add(uint64_t v) {
        _h ^= v + 0x9E3779B97F4A7C15ull + (_h << 6) + (_h >> 2);
        _h *= 0xFF51AFD7ED558CCDull;
        _h ^= _h >> 29;
    }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(int64_t v) { Add(static_cast<uint64_t>(v)); }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(Vector2 v) { Add(v.x); Add(v.y); }
    void Add(Vector3 v) { Add(v.x); Add(v.y); Add(v.z); }
    void Add(Vector4 v) { Add(v.x); Add(v.y); Add(v.z); Add(v.w); }
    void Add(Color c) { Add(c.r); Add(c.g); Add(c.b); Add(c.a); }
    void Add(Color32 c) { uint32_t v; std::memcpy(&v, &c, 4); Add(static_cast<uint64_t>(v)); }
    void Add(Rect r) { Add(r.x); Add(r.y); Add(r.width); Add(r.height); }
    void Add(const Matrix4x4& m) { Add(HashBytes(m.m, sizeof m.m)); }

    /// Identity, size, sampling and the version of its pixels (Texture::contentVersion).
    void AddTexture(const Texture* t);
    /// Shader, queue and every property value, textures as above. The version of `except` is
    /// left out (a look that says all but one texture's pixels).
    void AddMaterial(const Material* m, const Texture* except = nullptr);
    void AddProperties(const PropertySheet& sheet, const Texture* except = nullptr);
    /// Its geometry and texture; the texture's version is left out when it is `except`.
    void AddSprite(const Sprite* s, const Texture* except = nullptr);

    uint64_t value() const { return _h; }

private:
    uint64_t _h = 0x243F6A8885A308D3ull;
};

}  // namespace engine
