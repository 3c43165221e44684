// coloring/sprite_coloring/old/InputController.h
//
// Turns strokes into brush stamps for the older engine, on the stroke input both engines share
// (StrokeInput.h): a touch-down on a part makes it active, raises OnFoundPaintable (the history
// snapshots on it) and queues one stamp; moves queue a stamp every `steps` screen pixels. It
// has no border points and runs no checks after a stroke.
//
// Beside the learn-to-draw controller: a touch-down on a part with the fill brush plays the
// common bucket sound; a release (or cancel) anywhere, stroke or not, drops the active part and
// stops the trail's sound and the renderer's tool sound.
#pragma once
#include "coloring/sprite_coloring/StrokeInput.h"

namespace Old::SpriteColoring {

class Paintable;
class RenderingController;
class BrushController;

class InputController : public LearnToDraw::SpriteColoring::Scripts::StrokeInput<Paintable> {
public:
    /// Raised at the start of every stroke on a part, after ActivePaintable is set.
    static inline engine::Event<> OnFoundPaintable;

    void SetTrailColor(engine::Color color);
    engine::Color trailColor() const { return _trailColor; }

protected:
    void OnFirstFrame() override;
    void TouchPath() override;
    void MousePath() override;

private:
    void BeginStroke(engine::Vector3 screenPos, Paintable* hit);
    void MoveStroke(engine::Vector3 screenPos);
    void EndStroke();

    engine::Ref<RenderingController> _renderingController;
    engine::Ref<BrushController> _brushController;
    engine::Color _trailColor = engine::Color::white();
};

}  // namespace Old::SpriteColoring
