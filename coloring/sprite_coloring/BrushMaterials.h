// coloring/sprite_coloring/BrushMaterials.h
//
// The shaders of the sprite-painting engines, registered in the engine's shader registry under
// these names, and the shared resource materials made of them.
//
//   "SpriteColoring/Brush"    "_BrushTex" tinted by "_BrushColor", blended into the target with
//                             the operation "_BlendOp" (0 add, 1 subtract, 2 reverse subtract,
//                             3 min, 4 max) over source-alpha factors: with reverse subtract and
//                             opaque black it takes paint away under the brush.
//   "SpriteColoring/Pattern"  "_BrushTex" tinted by "_BrushColor", its coordinates scaled by
//                             "_PatternScale" and by the aspect vector "_BrushScale" (1, aspect)
//                             so the pattern keeps its proportions on the part, masked to the
//                             disc inscribed in the stamp mesh (uv 0..1) with a soft rim;
//                             blended over.
//   "SpriteColoring/Sprite"   a paintable part: "_MainTex" with the paint buffer "_OverlayTex" laid
//                             over it at "_OverlayOpacity"; "_HideBase" 1 leaves only the paint.
//
// The brush shader is a standard program, so brush stamps take the rasterizer's fast spans;
// upright brush and pattern stamps take the brush-dab kernel (Stamping).
#pragma once
#include "engine/gfx/Material.h"

namespace LearnToDraw::SpriteColoring::Scripts {

inline constexpr const char* BrushShaderName = "SpriteColoring/Brush";
inline constexpr const char* PatternShaderName = "SpriteColoring/Pattern";
inline constexpr const char* SpriteShaderName = "SpriteColoring/Sprite";
/// The fraction of a pattern stamp's radius its round rim fades over.
inline constexpr float PatternSoftRim = 0.25f;

/// Registers the three shaders (once; later calls do nothing).
void RegisterBrushShaders();

/// The resource material "Sprite" a paintable copies.
const engine::Material& SpriteResourceMaterial();
/// Carries "_HideBase" and "_OverlayOpacity" of a "Sprite" material into the opacities its
/// passes read; a paintable runs it each frame before the cameras render.
void SyncSpriteMaterial(engine::Material& material);
/// New brush and pattern materials, for scene content.
engine::MaterialPtr NewBrushMaterial();
engine::MaterialPtr NewPatternMaterial();

}  // namespace LearnToDraw::SpriteColoring::Scripts
