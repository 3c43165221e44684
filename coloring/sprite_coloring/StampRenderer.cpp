/*
 * Runs the post-render step for both painting engines, passing queued points to the engine's
 * DrawBrush.
 */
#include "coloring/sprite_coloring/StampRenderer.h"

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/InputController.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"

namespace LearnToDraw::SpriteColoring::Scripts {

template <class InputT, class BrushT>
void StampRenderer<InputT, BrushT>::OnPostRender(engine::Camera*) {
    // Each early return leaves the queue untouched, so waiting points are drawn once a part with a
    // buffer is active.
    if (!inputController || !brushController) return;
    auto* part = inputController->ActivePaintable();
    if (!part || !part->Buffer()) return;
    // The three aspects are passed by reference and updated before the first stamp, so DrawBrush
    // can rely on _finalAspect.
    Stamping::DrawQueue(*part->Buffer(), inputController->Points(), brushController->brushScale, _stampScale,
                        _screenAspect, _bufferAspect, _finalAspect,
                        [this](engine::Vector3 p, engine::Vector3 s) { DrawBrush(p.x, p.y, p.z, s.x, s.y, s.z); });
}

// The template's body is visible only here, so a new controller pair needs its own instantiation
// line or it will not link.
template class StampRenderer<InputController, BrushController>;
template class StampRenderer<Old::SpriteColoring::InputController, Old::SpriteColoring::BrushController>;

}  // namespace LearnToDraw::SpriteColoring::Scripts
