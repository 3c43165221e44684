// coloring/watercolor/WatercolorUtils.h
// The render-texture helpers of the watercolor layers, and the Kubelka-Munk layering of two
// pigments.
#pragma once
#include "coloring/watercolor/Pigment.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

struct Utils {
    /// (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin; not clamped.
    static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);
    /// A new render texture with a 24-bit depth buffer, cleared to clearColor.
    static engine::RenderTexturePtr CreateRT(int width, int height, engine::Color clearColor,
                                             engine::RenderTextureFormat format, engine::FilterMode filterMode,
                                             engine::TextureWrapMode wrapMode);
    /// The same from the pool of temporary render textures.
    static engine::RenderTexturePtr GetTempRT(int width, int height, engine::Color clearColor,
                                              engine::RenderTextureFormat format, engine::FilterMode filterMode,
                                              engine::TextureWrapMode wrapMode);
    /// Clears colour and depth, keeping the active target; returns the same texture.
    static const engine::RenderTexturePtr& ClearRT(const engine::RenderTexturePtr& rt, engine::Color color);
    /// The sprite's local bounds as (min x, min y, max x, max y).
    static engine::Vector4 GetSpriteBounds(const engine::SpritePtr& sprite);
    /// pigment1 laid over pigment2, multiple reflections between them included.
    static void CompositePigments(const Pigment& pigment1, const Pigment& pigment2, engine::Vector3& reflectance,
                                  engine::Vector3& transmittance, engine::Color& color);
};

}  // namespace ColoringGames
