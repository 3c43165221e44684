/*
 * Stores the colour and image a plate offers, leaving its type unchanged.
 */
#include "coloring/palettes/ColorPlateScript.h"

namespace ColoringGames {

void ColorPlateScript::Init(engine::Color color, engine::SpritePtr sprite) {
    myColor = color;
    mySprite = std::move(sprite);
}

}  // namespace ColoringGames
