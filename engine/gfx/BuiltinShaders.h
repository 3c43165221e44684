// The shaders every scene can use by name without registering them.
#pragma once

namespace engine {

inline constexpr const char* ErrorShaderName = "Hidden/InternalErrorShader";

/// "Sprites/Default", "UI/Default", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color",
/// "Hidden/BlitCopy", "Sprites/Additive", "Sprites/Multiply" and the error shader.
/// The registry calls it once, before the first look-up.
void RegisterBuiltinShaders();

}  // namespace engine
