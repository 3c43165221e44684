// coloring/character/SpriteSorting.h
#pragma once
#include <cstdint>
#include "engine/core/Ref.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace ColoringGames {

/// One entry of a character's sprite order: the renderer takes `number` as its sorting order on
/// the character's first frame.
struct SpriteSorting {
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    int32_t number = 0;
};

}  // namespace ColoringGames
