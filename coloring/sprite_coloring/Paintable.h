// coloring/sprite_coloring/Paintable.h
//
// One paintable part of a learn-to-draw drawing. It owns the paint buffer the brush engine draws
// into and the material that lays the buffer over the part's sprite (PaintableBase), and it
// decides from its border points when the part is coloured.
//
// Rules worth knowing:
// - Setup runs once, when the component is created: box collider, SaveLoad and PaintableProgress
//   companions, buffer and material, then a clear. The entity moves to the layer "ColorObject".
// - The buffer and the material are released when the part is destroyed, so a page whose parts
//   come and go does not keep their buffers (at 2048 x 1536 each is 12 MB).
// - UpdateBorderPoints with the eraser selected resets every border point of the part at once.
// - CheckProgress tells the owning lesson (a Step_by_Step_Coloring among the parents) and then
//   resets the border points; an empty list counts as complete.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "coloring/sprite_coloring/BorderPoint.h"
#include "coloring/sprite_coloring/PaintableBase.h"

namespace engine {
class BoxCollider2D;
}  // namespace engine
namespace DrawingLessons {
class Step_by_Step_Coloring;
}  // namespace DrawingLessons

namespace LearnToDraw::SpriteColoring::Scripts {

class SaveLoad;
class PaintableProgress;

class Paintable : public PaintableBase {
public:
    /// Offered as the part-complete signal; the paintable itself never raises it.
    static inline engine::Event<> PaintingCompleted;
    /// Raised by CheckNextButtonStatus when two or more border points are reached.
    static inline engine::Event<> HalfPaintingCompleted;

    // from the scene content
    std::string part_name;
    std::vector<BorderPoint> borderPoints;

    engine::Ref<Scripts::SaveLoad> GetSaveLoad() const { return _SaveLoad; }
    engine::Ref<PaintableProgress> Progress() const { return _Progress; }
    engine::Ref<engine::BoxCollider2D> PolyCollider() const { return _PolyCollider; }
    void SetSprite(engine::SpritePtr s) { _Sprite = std::move(s); }
    bool IsEditing() const { return _IsEditing; }
    void SetIsEditing(bool v) { _IsEditing = v; }
    bool IsPaintingDone() const { return _IsPaintingDone; }
    int progressCounter() const { return _progressCounter; }
    /// touchPos: the pointer's world position. Eraser: resets every point; else CheckStatus each.
    void UpdateBorderPoints(engine::Vector3 touchPos);
    /// The completion check, 2 s after a stroke on this part ended.
    void CheckProgress();
    /// The half-way check, 0.5 s after a stroke on this part ended.
    void CheckNextButtonStatus();
    /// Clears IsPaintingDone and every border point.
    void ResetPaintable();

    static constexpr const char* ColorObjectLayer = "ColorObject";

protected:
    void OnCreated() override;

private:
    void Setup();

    engine::Ref<Scripts::SaveLoad> _SaveLoad;
    engine::Ref<PaintableProgress> _Progress;
    engine::Ref<engine::BoxCollider2D> _PolyCollider;
    engine::Fresh<bool> _IsEditing{false};
    bool _IsPaintingDone = false;
    int _progressCounter = 0;
    engine::Ref<DrawingLessons::Step_by_Step_Coloring> _stepByStepColoring;
    [[maybe_unused]] int _tempHalfCounter = 0;  // declared for the lesson; nothing counts it yet
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
