// coloring/sprite_coloring/StrokeInput.h
//
// The pointer-to-stamp half both sprite-painting engines' input controllers share: the scene
// fields, the cameras and the trail effect, the part under the pointer, and the queue of stamps
// the rendering controller beside it empties after the render camera draws. Each engine's
// InputController derives from it with its own Paintable and decides itself when a stroke
// starts and ends and what a stroke does to its part beyond stamping.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class AudioSource;
}  // namespace engine

namespace LearnToDraw::SpriteColoring::Scripts {

template <class PartT>
class StrokeInput : public engine::Behaviour {
public:
    // from the scene content
    bool isEnabled = true;
    bool isContinuous = true;
    /// Template key of the trail effect made at start.
    std::string trailObj;
    /// Spacing of stamps along a stroke, in screen pixels; must be positive.
    float steps = 4;
    /// Layers the mouse path may hit.
    int layer = -1;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool v) { isEnabled = v; }
    bool IsContinuous() const { return isContinuous; }
    void SetIsContinuous(bool v) { isContinuous = v; }
    PartT* ActivePaintable() const { return _ActivePaintable.get(); }
    PartT* PrevPaintable() const { return _PrevPaintable.get(); }
    /// The stamp queue: (x, y) in render-camera view units, z the render camera's orthographic
    /// size. The renderer empties it each frame it draws.
    std::vector<engine::Vector3>& Points() { return _Points; }
    engine::Entity* trailEffects() const { return _trailEffects.get(); }

protected:
    /// The touch path where the input system reports touches (the mouse is touch 0 on the
    /// desktop), else the mouse path.
    void OnFrame() override;
    virtual void TouchPath() = 0;
    virtual void MousePath() = 0;

    /// The main and render cameras, an empty queue and the trail effect (with its sound), at the
    /// first frame.
    void TakeCamerasAndTrail();
    /// The pointer's world point on the z = 0 plane.
    engine::Vector3 PointerWorld(engine::Vector3 screenPos) const;
    /// The part under a screen point, among all colliders or those of layerMask.
    PartT* PartAt(engine::Vector3 screenPos) const;
    PartT* PartAt(engine::Vector3 screenPos, int32_t layerMask) const;
    /// Makes hit the active part (the last one becomes the previous), raises found, queues the
    /// first stamp and restarts the trail there. False, with nothing changed, when hit is null.
    bool StartStroke(engine::Vector3 screenPos, PartT* hit, engine::Event<>& found);
    /// Moves the trail to the pointer and queues the stamps from the last pointer position.
    void FollowStroke(engine::Vector3 screenPos);
    /// Tints the trail effect through its colour handler; false when there is no trail.
    bool TintTrail(engine::Color color);

    void CreateStamp(engine::Vector2 pos);
    void CreateStamps();

    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _prevMousePos, _currMousePos;
    engine::Vector3 _worldPos;
    Stamping::StampScratch _scratch;  // wWidth, wHeight, offsetX, offsetY
    engine::Ref<engine::Entity> _trailEffects;
    engine::Ref<engine::AudioSource> _trailEffectAudioSource;
    engine::Ref<PartT> _ActivePaintable;
    engine::Ref<PartT> _PrevPaintable;
    engine::Fresh<std::vector<engine::Vector3>> _Points;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
