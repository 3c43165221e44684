/*
 * Sets up a part's collider, companions and paint buffer, then tracks which border points its
 * strokes have reached. Pointer moves update the points; the delayed checks after a stroke read
 * them, raising the half-way event or telling the lesson that the part is complete. The editing
 * flag, set from outside, holds back the completion check while a stroke is moving.
 */
#include "coloring/sprite_coloring/Paintable.h"

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/PaintableProgress.h"
#include "coloring/sprite_coloring/SaveLoad.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"

namespace LearnToDraw::SpriteColoring::Scripts {

void Paintable::OnCreated() {
    Setup();
    _progressCounter = 0;
    _stepByStepColoring = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    int layerIndex = engine::Layers::NameToLayer(ColorObjectLayer);
    if (layerIndex >= 0) {
        entity()->layer = layerIndex;
    } else {
        static bool warned = false;  // once a run: every part of a page would say it again
        if (!warned) engine::Log::Warning(engine::Str("Paintable: no layer named ", ColorObjectLayer));
        warned = true;
    }
}

void Paintable::Setup() {
    TakeRenderer();
    auto* box = AddComponent<engine::BoxCollider2D>();
    if (_Sprite) {
        // The offset matters when the sprite isn't centred on its origin: bounds 4 wide centred at
        // x = 1 give a box from -1 to 3.
        const engine::Bounds& b = _Sprite->bounds();
        box->SetSize({b.size().x, b.size().y});
        box->SetOffset({b.center.x, b.center.y});
    }
    _PolyCollider = box;
    _SaveLoad = AddComponent<Scripts::SaveLoad>();
    _Progress = AddComponent<PaintableProgress>();
    _Progress->Setup();

    // The collider and companions already exist here, so a part whose buffer can't be sized still
    // has them.
    if (!SizeBuffer()) {
        NoBufferSize();
        return;
    }
    MakeBuffer();
}

void Paintable::UpdateBorderPoints(engine::Vector3 touchPos) {
    // With no brush controller, the move counts as painting.
    const bool erasing = BrushController::Instance && BrushController::Instance->brushType == BrushType::Eraser;
    for (size_t i = 0; i < borderPoints.size(); ++i) {
        if (erasing)
            borderPoints[i].Reset();
        else
            borderPoints[i].CheckStatus(touchPos);
        _progressCounter = static_cast<int>(i);
    }
}

void Paintable::CheckProgress() {
    if (_IsEditing) return;
    for (const BorderPoint& p : borderPoints)
        if (!p.HasBeenPainted()) return;
    // The flag is set and the points still read as painted while the lesson changes state.
    // Resetting them afterwards means a part with border points must have them all reached again
    // before it reports again.
    _IsPaintingDone = true;
    if (_stepByStepColoring)
        _stepByStepColoring->ChangeState();
    else
        engine::Log::Warning(engine::Str("Paintable: ", part_name, " is complete but has no lesson to tell"));
    for (BorderPoint& p : borderPoints) p.Reset();
}

void Paintable::CheckNextButtonStatus() {
    int painted = 0;
    for (const BorderPoint& p : borderPoints) painted += p.HasBeenPainted() ? 1 : 0;
    // The threshold is fixed at two, whatever the list's length: with eight points two suffice,
    // and with one the event is never raised. It can be raised again after later strokes while the
    // points stay painted.
    if (painted >= 2) HalfPaintingCompleted.Raise();
}

void Paintable::ResetPaintable() {
    _IsPaintingDone = false;
    for (BorderPoint& p : borderPoints) p.Reset();
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
