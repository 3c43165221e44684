// content/scenes/lab/BrushEngine.h
// The sprite-painting engine the brush lab paints with: the older one, which has the glitter
// brush, its own spray and the tool sounds.
#pragma once
#include "coloring/sprite_coloring/BrushType.h"
#include "coloring/sprite_coloring/old/BrushController.h"

namespace content::lab {
namespace brush = Old::SpriteColoring;
}  // namespace content::lab
