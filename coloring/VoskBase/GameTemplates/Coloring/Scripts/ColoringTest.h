// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringTest.h
// A small driver for a ColoringManager: buttons change its brush colour, its tool and its pattern.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringManager;

class ColoringTest : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<Coloring::ColoringManager> ColoringManager;

    /// 0 red, 1 green, 2 blue, with brush size 0.5 and no pattern; any other value is an
    /// out-of-range error naming "color" that changes nothing.
    void ChangeColor(int color);
    /// 1 is the bucket, anything else the brush.
    void ChangeBrush(int brush);
    /// White brush colour, pattern on.
    void UseTexture();
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
