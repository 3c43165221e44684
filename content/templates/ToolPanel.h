// content/templates/ToolPanel.h
// The painting tool panel down the right side of a coloring screen: a cream board with the nine
// tools and the colour picker in two columns, undo and delete under them, and the palette strip
// at the edge with the magnifier ring over its middle (the line swatches snap to). Beside it, the
// tool particle effect that follows the finger and plays the current tool's sound.
//
// - Built on a kit canvas (reference-screen units), as the screen builds the rest of its UI; the
//   panel's swatches are made by the panel itself and laid out on the strip here.
// - The screen hands each character's manager to the panel (UseManager, or slot 0 of
//   _coloringManger, which the panel starts with empty), hands undoButton to
//   its undo list, and leaves delete as it is: delete clears the older engine's paintables (none
//   on a character) and paints every part of the managers white.
#pragma once
#include <vector>
#include "coloring/palettes/ParticleSystemController.h"
#include "coloring/palettes/RightPanelItems.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace content::coloring {

struct ToolPanel {
    PaintingGame::RightPanelItems* panel = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* deleteButton = nullptr;
    ColoringPlugin::ParticleSystemController* particles = nullptr;
    /// Every piece the panel put on the canvas (board, strip, ring, tools, picker): what a photo
    /// of the child's picture leaves out.
    std::vector<engine::Entity*> pieces;
    /// The palette strip and the magnifier ring over it (both among pieces).
    engine::Entity* strip = nullptr;
    engine::Entity* ring = nullptr;
};

/// The board's width on the reference screen, from the right edge: the screen keeps its
/// character left of it.
inline constexpr float ToolPanelWidth = 680;

/// Needs the scene's event system (kit::EnsureEventSystem) before it.
ToolPanel MakeToolPanel(engine::RectTransform* canvas);

}  // namespace content::coloring
