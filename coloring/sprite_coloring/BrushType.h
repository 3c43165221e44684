// coloring/sprite_coloring/BrushType.h
#pragma once

namespace LearnToDraw::SpriteColoring::Scripts {

/// The brush tools of both sprite-painting engines. The values are stored and indexed (the older
/// renderer's tool sounds, the particle controller's sound list), so they never change.
enum class BrushType {
    Stroke = 0,
    Marker = 1,
    Spray = 2,
    Pattern = 3,
    Glitter = 4,
    Fill = 5,
    Mirror = 6,
    Eraser = 7,
    Clear = 8,
};

}  // namespace LearnToDraw::SpriteColoring::Scripts

namespace Old::SpriteColoring {
using LearnToDraw::SpriteColoring::Scripts::BrushType;
}  // namespace Old::SpriteColoring
