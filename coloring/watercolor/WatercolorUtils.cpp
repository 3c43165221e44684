/*
 * Makes and clears the render textures of the paint layers, and computes the look of one pigment
 * over another. New and pooled textures take the same path: Describe sets the sampling and creates
 * the texture, then Clear fills it, since a clear needs a created target. Remap and the sprite
 * bounds are passed straight on to the coloring template's helpers.
 */
#include "coloring/watercolor/WatercolorUtils.h"

#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/Utils.h"
#include "engine/gfx/Graphics.h"

namespace ColoringGames {
namespace {
using TemplateUtils = VoskBase::Core::GameTemplates::Coloring::Utils;
constexpr int DepthBits = 24;

// Graphics::Clear works on the active target, so rt is made active just for the call; without the
// restore the caller's next draw would land in rt.
void Clear(engine::RenderTexture& rt, engine::Color color) {
    engine::RenderTexture* previous = engine::RenderTexture::active;
    engine::RenderTexture::active = &rt;
    engine::Graphics::Clear(color);
    engine::RenderTexture::active = previous;
}

void Describe(engine::RenderTexture& rt, engine::FilterMode filterMode, engine::TextureWrapMode wrapMode) {
    rt.filterMode = filterMode;
    rt.wrapMode = wrapMode;
    rt.EnsureCreated();
}
}  // namespace

float Utils::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return TemplateUtils::Remap(from, fromMin, fromMax, toMin, toMax);
}

engine::RenderTexturePtr Utils::CreateRT(int width, int height, engine::Color clearColor,
                                         engine::RenderTextureFormat format, engine::FilterMode filterMode,
                                         engine::TextureWrapMode wrapMode) {
    auto rt = engine::RenderTexture::Make(width, height, DepthBits, format);
    Describe(*rt, filterMode, wrapMode);
    // A new texture is transparent black already; any other colour takes a clear.
    if (clearColor != engine::Color::clear()) Clear(*rt, clearColor);
    return rt;
}

engine::RenderTexturePtr Utils::GetTempRT(int width, int height, engine::Color clearColor,
                                          engine::RenderTextureFormat format, engine::FilterMode filterMode,
                                          engine::TextureWrapMode wrapMode) {
    auto rt = engine::RenderTexture::GetTemporary(width, height, DepthBits, format);
    Describe(*rt, filterMode, wrapMode);
    // A pooled texture may still hold its last user's pixels, so this clear is unconditional,
    // unlike the one in CreateRT.
    Clear(*rt, clearColor);
    return rt;
}

// A null texture, or one that cannot be created, is returned uncleared. The result refers to the
// caller's own pointer and must not outlive it.
const engine::RenderTexturePtr& Utils::ClearRT(const engine::RenderTexturePtr& rt, engine::Color color) {
    if (rt && rt->EnsureCreated()) Clear(*rt, color);
    return rt;
}

engine::Vector4 Utils::GetSpriteBounds(const engine::SpritePtr& sprite) { return TemplateUtils::GetSpriteBounds(sprite); }

void Utils::CompositePigments(const Pigment& pigment1, const Pigment& pigment2, engine::Vector3& reflectance,
                              engine::Vector3& transmittance, engine::Color& color) {
    // Works one channel at a time. With r1 0.2, t1 0.6, r2 0.5 and t2 0.4, d is 0.9, r is 0.2 +
    // 0.18 / 0.9 = 0.4 and t is 0.24 / 0.9 = 0.27.
    auto layer = [](float r1, float t1, float r2, float t2, float& r, float& t) {
        const float d = 1 - r1 * r2;
        r = r1 + t1 * t1 * r2 / d;
        t = t1 * t2 / d;
    };
    const engine::Vector3 &R1 = pigment1.Reflectance, &T1 = pigment1.Transmittance;
    const engine::Vector3 &R2 = pigment2.Reflectance, &T2 = pigment2.Transmittance;
    layer(R1.x, T1.x, R2.x, T2.x, reflectance.x, transmittance.x);
    layer(R1.y, T1.y, R2.y, T2.y, reflectance.y, transmittance.y);
    layer(R1.z, T1.z, R2.z, T2.z, reflectance.z, transmittance.z);
    color = engine::Color(reflectance.x + transmittance.x, reflectance.y + transmittance.y,
                          reflectance.z + transmittance.z, 1);
}

}  // namespace ColoringGames
