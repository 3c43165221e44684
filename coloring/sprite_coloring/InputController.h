// coloring/sprite_coloring/InputController.h
//
// Turns the child's strokes into brush stamps for the learn-to-draw painting engine. It sits on
// the render camera's entity beside the RenderingController, which draws the queued stamps into
// the active part's buffer after that camera renders, in the same frame the pointer moved.
//
// A touch-down on a part makes it active (raising OnFoundPaintable, which the history snapshots
// on) and queues one stamp; each move queues stamps every `steps` screen pixels and feeds the
// part's border points; the release drops the part at once and runs its half-way check 0.5 s
// and its completion check 2 s later. The app runs the touch path (the mouse is touch 0 on the
// desktop); the mouse path, gated by isEnabled and restricted to `layer`, is kept for hosts that
// report no touches.
#pragma once
#include "coloring/sprite_coloring/StrokeInput.h"

namespace LearnToDraw::SpriteColoring::Scripts {

class Paintable;

class InputController : public StrokeInput<Paintable> {
public:
    /// Raised at the start of every stroke that lands on a part, after ActivePaintable is set.
    static inline engine::Event<> OnFoundPaintable;
    /// Declared for listeners; nothing raises it.
    static inline engine::Event<> PaintingComplete;

    // from the scene content
    bool shouldCalculateProgress = false;

    const Stamping::StampScratch& lastStamp() const { return _scratch; }

    /// Tints the trail effect (through its colour handler) when there is one.
    void SetTrailColor(engine::Color color);

protected:
    void OnFirstFrame() override;
    void TouchPath() override;
    void MousePath() override;

private:
    /// A touch-down or press at a screen position over a world point; true when it hit a part.
    bool BeginStroke(engine::Vector3 screenPos, Paintable* hit);
    void MoveStroke(engine::Vector3 screenPos);
    void EndStroke();

    engine::Routine CheckProgress();
    engine::Routine CheckNextButtonProgress(engine::Ref<Paintable> paintable);

    engine::Vector3 _worldPosition;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
