// content/scenes/lab/BrushCanvasPanel.h
// The tool panel of the "Brush Canvas" lab game: one button per brush type, and the palette strip
// that goes with the tool under a fixed magnifier ring.
//
// - Colour tools (stroke, marker, spray, fill, mirror, eraser, clear) show the colour strip; the
//   pattern tool shows the pattern strip, the glitter tool the glitter strip. Only the strip of
//   the current tool is active, so the ring only ever finds plates of that strip.
// - The ring announces the plate under it ten times a second: only a change of plate changes the
//   brush. Each strip remembers its plate, so going back to a tool brings back its choice.
// - A pattern plate gives its pattern and its colour (the plate shows the pattern so); a glitter
//   plate gives its glitter drawn untinted (white).
#pragma once
#include <vector>
#include "coloring/palettes/ColorPlateScript.h"
#include "content/scenes/lab/BrushEngine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"

namespace content::lab {

class BrushCanvasPanel : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<brush::BrushController> brushController;
    engine::Ref<engine::Entity> colorStrip, patternStrip, glitterStrip;
    /// The tool buttons, by brush type value (nine).
    std::vector<engine::Ref<engine::Button>> toolButtons;
    /// Brush stamps: the round brush, the marker's chisel.
    engine::SpritePtr roundBrush, markerBrush;
    /// Starting choices, until a plate is chosen.
    engine::Color startColor = engine::Color::red();
    engine::SpritePtr startPattern, startGlitter;
    engine::Color startPatternColor = engine::Color::red();

    void SelectTool(brush::BrushType type);
    brush::BrushType tool() const { return _tool; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void OnPlate(ColoringGames::ColorPlateScript* plate);
    void Apply();
    void ShowTool();

    brush::BrushType _tool = brush::BrushType::Stroke;
    engine::Fresh<engine::Ref<ColoringGames::ColorPlateScript>> _colorPlate, _patternPlate, _glitterPlate;
    engine::Color _color = engine::Color::red();
    engine::Color _patternColor = engine::Color::red();
    engine::SpritePtr _pattern, _glitter;
    bool _started = false;
    engine::Subscription _plateSub;
};

}  // namespace content::lab
