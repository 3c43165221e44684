// coloring/VoskBase/GameTemplates/Coloring/Scripts/TextureFromSprite.h
// A texture holding exactly a sprite's pixels, for masks cut from atlases.
#pragma once
#include "engine/gfx/Sprite.h"

namespace VoskBase::Core::GameTemplates::Coloring {

/// The sprite's own texture when its rectangle is the whole texture, (0, 0, width, height);
/// otherwise a new 32-bit RGBA texture with mipmaps of the rectangle's pixels.
engine::TexturePtr TextureFromSprite(const engine::Sprite& sprite);

}  // namespace VoskBase::Core::GameTemplates::Coloring
