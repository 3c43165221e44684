// The shaders every scene can use by name without registering them.
#pragma once

namespace engine {

inline constexpr const char* ErrorShaderName = "Hidden/InternalErrorShader";

/// "Sprites/Default", "UI/Default", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color",
/// "Hidden/BlitCopy", "Sprites/Additive", "Sprites/Multiply" and the error shader.
/// The registry calls it once, before the first look-up.
void RegisterBuiltinShaders();

/// "AlphaMaskPaint": "_MainTex" (with "_MainTex_ST") tinted by "_Color" and the vertex colour,
/// its alpha multiplied by the alpha of "_MaskTex" at the same uv, source-over. A material whose
/// "_MainTex" already holds that product (a paint layer, which keeps its paint masked) sets
/// "_MaskApplied" to 1 and draws as a plain sprite, on the renderer's fast paths.
void RegisterPaintShaders();

}  // namespace engine
