// coloring/VoskBase/GameTemplates/Coloring/Scripts/Utils.h
#pragma once
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"

namespace VoskBase::Core::GameTemplates::Coloring {

struct Utils {
    /// The sprite's local bounds as (min x, min y, max x, max y); zero for no sprite.
    static engine::Vector4 GetSpriteBounds(const engine::SpritePtr& sprite);
    /// v carried from the range a..b onto c..d (not clamped).
    static float Remap(float v, float a, float b, float c, float d) { return (v - a) / (b - a) * (d - c) + c; }
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
