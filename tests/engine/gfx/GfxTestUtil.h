// The renderer tests' fixture and quick ways to draw.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "tests/support/AppFixture.h"

namespace gfxtest {

using namespace engine;

/// Every test starts a fresh run: no target, identity matrices, the fast paths on and the
/// counters at zero.
class GfxTest : public engine::testing::AppFixture {};

/// An 8-bit render texture filled with one colour.
inline RenderTexturePtr MakeTarget(int w, int h, Color32 fill = {0, 0, 0, 0}, int depth = 0,
                                   RenderTextureFormat format = RenderTextureFormat::ARGB32) {
    auto rt = RenderTexture::Make(w, h, depth, format);
    rt->Create();
    if (Color32* p = rt->colorBuffer8()) std::fill(p, p + static_cast<size_t>(w) * h, fill);
    return rt;
}

inline Color32 Pixel(const RenderTexture& rt, int x, int y) { return rt.colorBuffer8()[y * rt.width() + x]; }

/// A quad from (x0, y0) to (x1, y1) in the current target's pixels, uv 0..1 (or the given corners).
inline void DrawRect(const Material& m, float x0, float y0, float x1, float y1, Color32 color = {255, 255, 255, 255},
                     Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
    Mesh mesh;
    mesh.SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    mesh.SetUVs({{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}});
    mesh.SetColors(std::vector<Color32>(4, color));
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    GL::PushMatrix();
    GL::LoadPixelMatrix();
    m.SetPass(0);
    Graphics::DrawMeshNow(mesh, Matrix4x4::identity());
    GL::PopMatrix();
}

inline TexturePtr RandomTexture(int w, int h, uint32_t seed, bool mip = false) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, mip);
    std::mt19937 rng(seed);
    for (int i = 0; i < w * h; ++i) {
        uint32_t v = rng();
        t->RawPixels()[i] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                             static_cast<uint8_t>(v >> 24)};
    }
    t->Apply();
    return t;
}

inline int MaxChannelDiff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace gfxtest
