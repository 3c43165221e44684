// coloring/sprite_coloring/DemoUI.h
//
// The learn-to-draw engine's small demo tool panel: its buttons (wired in the scene) pick a brush
// type, a random colour, save the active part's painting under "Test", or delete the drawing's
// part images and start over.
#pragma once
#include "engine/core/Behaviour.h"
#include "coloring/sprite_coloring/BrushType.h"

namespace DrawingLessons {
class Step_by_Step_Coloring;
}  // namespace DrawingLessons

namespace LearnToDraw::SpriteColoring::Scripts {

class BrushController;
class InputController;

class DemoUI : public engine::Behaviour {
public:
    void Stroke();
    void Marker();
    void Spray();
    void Pattern();
    void Fill();
    void Eraser();
    /// Multi-colour mode, then the mirror brush.
    void Mirror();
    /// A random opaque colour (hue, saturation and value uniform); leaves multi-colour mode.
    void Color();
    /// Saves the active part's painting in the folder "Test"; with no active part, only logs.
    void Save();
    /// Deletes the drawing's part images, switches to the final coloring scene and resets the
    /// drawing's preferences.
    void DeleteAllPNG();

    static constexpr const char* SaveFolder = "Test";

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void SetType(BrushType type);

    engine::Ref<BrushController> _brushController;
    engine::Ref<InputController> _inputController;
    engine::Ref<DrawingLessons::Step_by_Step_Coloring> _stepByStep;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
