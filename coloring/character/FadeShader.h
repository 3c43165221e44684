// coloring/character/FadeShader.h
//
// The shader a character fades out with after a delete: "Character/Fade", the sprite's texture
// tinted by "_Color" and the vertex colour, its alpha times "FadeMaterial" (1 shows the sprite,
// 0 hides it). The coloring screen's scene content makes its fade material with NewFadeMaterial.
#pragma once
#include "engine/gfx/Material.h"

namespace ColoringGames {

inline constexpr const char* FadeShaderName = "Character/Fade";

/// Registers the shader (once; later calls do nothing).
void RegisterFadeShader();
/// A new material of the fade shader, fully shown.
engine::MaterialPtr NewFadeMaterial();

}  // namespace ColoringGames
