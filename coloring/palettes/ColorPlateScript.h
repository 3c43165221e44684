// One round plate of a palette strip: what it offers (a colour, a glitter or a pattern image).
// The magnifier hands the plate under its ring to its listeners; the plate's entity name is its
// number in the palette, which some listeners read.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

enum class MyPallateType { Color, Glitter, Pallete };

class ColorPlateScript : public engine::Behaviour {
public:
    // from the scene content
    MyPallateType myPallateType = MyPallateType::Color;
    engine::Color myColor = engine::Color::white();
    engine::SpritePtr mySprite;

    /// The tool panel and the pigment picker fill their plates with it; the pigment picker
    /// passes no sprite.
    void Init(engine::Color color, engine::SpritePtr sprite = nullptr);
};

}  // namespace ColoringGames
