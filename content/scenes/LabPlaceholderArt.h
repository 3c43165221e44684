// content/scenes/LabPlaceholderArt.h
// Stand-in art of the tap-to-fill lab pages, drawn in code until the painting content's plates
// and pattern tiles replace it: a white plate to tint, a ring to frame a swatch, and a few
// tileable pattern tiles (white motifs on clear, so the brush colour tints them).
#pragma once
#include <vector>
#include "engine/gfx/Sprite.h"

namespace content::lab {

/// A round white plate with an ink rim, tinted by its image's colour.
engine::SpritePtr PlateSprite();
/// An ink ring with a clear middle, laid over a square swatch.
engine::SpritePtr RingSprite();
/// Tileable 64 x 64 pattern tiles: stripes, dots, checks, zigzag.
std::vector<engine::SpritePtr> PatternSprites();

}  // namespace content::lab
