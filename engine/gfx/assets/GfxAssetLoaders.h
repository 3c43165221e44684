// Loaders that turn catalog entries into textures, sprites and sprite atlases.
#pragma once

namespace engine::gfx {

/// Registers the Texture2D, Sprite and SpriteAtlas loaders with engine::Assets. Idempotent.
void InstallAssetLoaders();

}  // namespace engine::gfx
