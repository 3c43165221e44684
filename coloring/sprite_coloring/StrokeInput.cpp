/*
 * Turns pointer samples into queued stamps for either engine's part type. OnFrame picks the touch
 * or mouse path; a stroke then begins with StartStroke, which chooses the part and stamps once,
 * and goes on with FollowStroke, which fills the gap since the last sample. Both end in
 * CreateStamp, where a screen point becomes a point on the active part's buffer.
 * TakeCamerasAndTrail has to run first, because without both cameras nothing is queued.
 */
#include "coloring/sprite_coloring/StrokeInput.h"

#include "coloring/palettes/CustomColorHandler.h"
#include "coloring/sprite_coloring/Paintable.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace LearnToDraw::SpriteColoring::Scripts {
namespace {
template <class PartT>
PartT* PartOf(engine::Collider2D* hit) {
    // A collider that carries no PartT gives null just as a miss does, so callers need only one
    // test.
    return hit ? hit->GetComponent<PartT>() : nullptr;
}
}  // namespace

template <class PartT>
void StrokeInput<PartT>::OnFrame() {
    if (engine::Input::isMobile())
        TouchPath();
    else
        MousePath();
}

template <class PartT>
void StrokeInput<PartT>::TakeCamerasAndTrail() {
    _mainCamera = engine::Camera::main();
    _renderCamera = GetComponent<engine::Camera>();
    _Points.value().clear();
    // An empty key leaves _trailEffects unset; the stroke methods test for that and paint without
    // a trail.
    if (!trailObj.empty()) {
        if (engine::Entity* trail = engine::Templates::Instantiate(trailObj, transform())) {
            _trailEffects = trail;
            _trailEffectAudioSource = trail->GetComponentInChildren<engine::AudioSource>(true);
        }
    }
}

template <class PartT>
engine::Vector3 StrokeInput<PartT>::PointerWorld(engine::Vector3 screenPos) const {
    if (!_mainCamera) return {};
    engine::Vector3 w = _mainCamera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    return {w.x, w.y, 0};
}

template <class PartT>
PartT* StrokeInput<PartT>::PartAt(engine::Vector3 screenPos) const {
    engine::Vector3 world = PointerWorld(screenPos);
    return PartOf<PartT>(engine::Physics2D::OverlapPoint({world.x, world.y}));
}

template <class PartT>
PartT* StrokeInput<PartT>::PartAt(engine::Vector3 screenPos, int32_t layerMask) const {
    engine::Vector3 world = PointerWorld(screenPos);
    return PartOf<PartT>(engine::Physics2D::OverlapPoint({world.x, world.y}, layerMask));
}

template <class PartT>
bool StrokeInput<PartT>::StartStroke(engine::Vector3 screenPos, PartT* hit, engine::Event<>& found) {
    if (!hit) return false;
    // The old part must be saved before it is overwritten. Hitting the same part twice in a row
    // makes both fields name it.
    _PrevPaintable = _ActivePaintable;
    _ActivePaintable = hit;
    found.Raise();
    // Equal positions give the stroke a zero-length start. PathPoints returns nothing for such a
    // move, so the first stamp is made directly, and a plain tap still leaves a mark.
    _prevMousePos = _currMousePos = screenPos;
    CreateStamp({screenPos.x, screenPos.y});
    if (_trailEffects) {
        // The trail is moved while inactive, so it starts afresh at the new point rather than
        // being dragged there from the last stroke.
        _trailEffects->SetActive(false);
        _trailEffects->transform()->SetPosition(PointerWorld(screenPos));
        _trailEffects->SetActive(true);
        if (_trailEffectAudioSource) _trailEffectAudioSource->Play();
    }
    return true;
}

template <class PartT>
void StrokeInput<PartT>::FollowStroke(engine::Vector3 screenPos) {
    if (_trailEffects) _trailEffects->transform()->SetPosition(PointerWorld(screenPos));
    _currMousePos = {screenPos.x, screenPos.y, 0};
    CreateStamps();
    // The end of this move becomes the start of the next. With steps 4, a move from x 0 to 10
    // gives ceil(10 / 4) = 3 stamps, at 0, 3.33 and 6.67; the one at 10 comes with the next move.
    _prevMousePos = _currMousePos;
}

template <class PartT>
bool StrokeInput<PartT>::TintTrail(engine::Color color) {
    if (!_trailEffects) return false;
    if (auto* handler = _trailEffects->GetComponent<ColoringGames::CustomColorHandler>()) handler->SetColor(color);
    return true;
}

template <class PartT>
void StrokeInput<PartT>::CreateStamp(engine::Vector2 pos) {
    PartT* part = _ActivePaintable.get();
    if (!part || !_renderCamera || !_mainCamera) return;
    _worldPos = _mainCamera->ScreenToWorldPoint({pos.x, pos.y, 0});
    Stamping::StampFrame frame;
    frame.orthographicSize = _renderCamera->orthographicSize;
    frame.aspect = _renderCamera->aspect();
    frame.partPosition = part->transform()->position();
    // A part without a renderer counts as one unit wide and high.
    engine::Vector3 size = part->Renderer() ? part->Renderer()->bounds().size() : engine::Vector3::one();
    frame.partSize = {size.x, size.y};
    _worldPos = Stamping::StampFromWorld(_worldPos, frame, _scratch);
    _Points.value().push_back(_worldPos);
    // The renderer draws the queue in the render camera's post-render step: that camera must
    // render this frame even when nothing it shows has changed.
    engine::SceneRendering::Invalidate();
}

template <class PartT>
void StrokeInput<PartT>::CreateStamps() {
    for (engine::Vector2 p : Stamping::PathPoints({_prevMousePos.x, _prevMousePos.y},
                                                  {_currMousePos.x, _currMousePos.y}, steps))
        CreateStamp(p);
}

// The member bodies live in this source file, so other files can link only against the
// instantiations listed here; a further part type needs its own line.
template class StrokeInput<Paintable>;
template class StrokeInput<Old::SpriteColoring::Paintable>;

}  // namespace LearnToDraw::SpriteColoring::Scripts
