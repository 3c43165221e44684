// coloring/thumbnails/SpriteAnalyser.h
// Whether a thumbnail shows any coloring: its pixels are counted as clear (alpha below 1,
// ignored), white (red, green and blue all above 0.95) or colored; it is colored when fewer
// pixels are white than colored, so a clear picture is not.
#pragma once
#include <string>
#include "engine/core/Color.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

class SpriteAnalyser {
public:
    SpriteAnalyser() = delete;

    static constexpr float Tolerance = 0.001f;

    /// Reads every pixel of the sprite's texture; the category is not used. A sprite without a
    /// texture logs "Texture is null" and is not colored.
    static bool IsSpriteColored(const engine::SpritePtr& sprite, const std::string& categoryName);
    /// The colour as the count sees it: clear when alpha is below 1, white when red, green and
    /// blue are all above 0.95, otherwise unchanged.
    static engine::Color OptimizeColor(engine::Color color);
};

}  // namespace ColoringGames
