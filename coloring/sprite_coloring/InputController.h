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
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "coloring/sprite_coloring/Stamping.h"

namespace engine {
class Camera;
class AudioSource;
}  // namespace engine

namespace LearnToDraw::SpriteColoring::Scripts {

class Paintable;

class InputController : public engine::Behaviour {
public:
    /// Raised at the start of every stroke that lands on a part, after ActivePaintable is set.
    static inline engine::Event<> OnFoundPaintable;
    /// Declared for listeners; nothing raises it.
    static inline engine::Event<> PaintingComplete;

    // from the scene content
    bool isEnabled = true;
    bool isContinuous = true;
    bool shouldCalculateProgress = false;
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
    Paintable* ActivePaintable() const { return _ActivePaintable.get(); }
    Paintable* PrevPaintable() const { return _PrevPaintable.get(); }
    /// The stamp queue: (x, y) in render-camera view units, z the render camera's orthographic
    /// size. The renderer empties it each frame it draws.
    std::vector<engine::Vector3>& Points() { return _Points; }
    engine::Entity* trailEffects() const { return _trailEffects.get(); }
    const Stamping::StampScratch& lastStamp() const { return _scratch; }
    /// The colour last given to an existing trail.
    engine::Color trailColor() const { return _trailColor; }

    /// Tints the trail effect (through its colour handler) when there is one.
    void SetTrailColor(engine::Color color);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TouchPath();
    void MousePath();
    /// A touch-down or press at a screen position over a world point; true when it hit a part.
    bool BeginStroke(engine::Vector3 screenPos, Paintable* hit);
    void MoveStroke(engine::Vector3 screenPos);
    void EndStroke();
    engine::Vector3 PointerWorld(engine::Vector3 screenPos) const;

    void CreateStamp(engine::Vector2 pos);
    void CreateStamps();
    engine::Routine CheckProgress();
    engine::Routine CheckNextButtonProgress(engine::Ref<Paintable> paintable);

    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _prevMousePos, _currMousePos;
    engine::Vector3 _worldPos;
    engine::Vector3 _worldPosition;
    Stamping::StampScratch _scratch;  // wWidth, wHeight, offsetX, offsetY
    engine::Ref<engine::Entity> _trailEffects;
    engine::Ref<engine::AudioSource> _trailEffectAudioSource;
    engine::Ref<Paintable> _ActivePaintable;
    engine::Ref<Paintable> _PrevPaintable;
    engine::Fresh<std::vector<engine::Vector3>> _Points;
    engine::Color _trailColor = engine::Color::white();
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
