// coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushData.h
// The tool settings of the tap-to-fill template, written by the tool panels and read by every
// coloring component on each press. A value: components take a copy per stroke or fill, so a
// panel that changes the colour mid-fill changes only the next one.
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Texture2D.h"

namespace VoskBase::Core::GameTemplates::Coloring {

struct BrushData {
    engine::Color BrushColor = engine::Color::white();
    float BrushSize = 0.5f;
    bool UsePattern = false;
    engine::TexturePtr PatternTexture;
    engine::Vector2 PatternScale{1, 1};
    bool UseGradient = false;
    float GradientSize = 0;
    engine::Color GradientColor = engine::Color::white();
    engine::TexturePtr GradientBrushTexture;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
