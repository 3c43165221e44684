// coloring/sprite_coloring/old/InputController.h
//
// Turns strokes into brush stamps for the older engine, with the learn-to-draw stamping
// (Stamping.h): a touch-down on a part makes it active, raises OnFoundPaintable (the history
// snapshots on it) and queues one stamp; moves queue a stamp every `steps` screen pixels. It
// has no border points and runs no checks after a stroke.
//
// Beside the learn-to-draw controller: a touch-down on a part with the fill brush plays the
// common bucket sound; a release (or cancel) anywhere, stroke or not, drops the active part and
// stops the trail's sound and the renderer's tool sound.
#pragma once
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

namespace Old::SpriteColoring {

class Paintable;
class RenderingController;
class BrushController;

class InputController : public engine::Behaviour {
public:
    /// Raised at the start of every stroke on a part, after ActivePaintable is set.
    static inline engine::Event<> OnFoundPaintable;

    // from the scene content
    bool isEnabled = true;
    bool isContinuous = true;
    /// Spacing of stamps along a stroke, in screen pixels; must be positive.
    float steps = 4;
    /// Template key of the trail effect made at start.
    std::string trailObj;
    /// Layers the mouse path may hit.
    int layer = -1;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool v) { isEnabled = v; }
    bool IsContinuous() const { return isContinuous; }
    void SetIsContinuous(bool v) { isContinuous = v; }
    Paintable* ActivePaintable() const { return _ActivePaintable.get(); }
    Paintable* PrevPaintable() const { return _PrevPaintable.get(); }
    std::vector<engine::Vector3>& Points() { return _Points; }
    engine::Entity* trailEffects() const { return _trailEffects.get(); }

    void SetTrailColor(engine::Color color);
    engine::Color trailColor() const { return _trailColor; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TouchPath();
    void MousePath();
    void BeginStroke(engine::Vector3 screenPos, Paintable* hit);
    void MoveStroke(engine::Vector3 screenPos);
    void EndStroke();
    engine::Vector3 PointerWorld(engine::Vector3 screenPos) const;
    void CreateStamp(engine::Vector2 pos);
    void CreateStamps();

    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _prevMousePos, _currMousePos;
    engine::Vector3 _worldPos;
    LearnToDraw::SpriteColoring::Scripts::Stamping::StampScratch _scratch;  // wWidth, wHeight, offsetX, offsetY
    engine::Ref<Paintable> _ActivePaintable;
    engine::Ref<Paintable> _PrevPaintable;
    engine::Fresh<std::vector<engine::Vector3>> _Points;
    engine::Ref<engine::Entity> _trailEffects;
    engine::Ref<engine::AudioSource> _trailEffectAudioSource;
    engine::Ref<RenderingController> _renderingController;
    engine::Ref<BrushController> _brushController;
    engine::Color _trailColor = engine::Color::white();
};

}  // namespace Old::SpriteColoring
