#include "coloring/sprite_coloring/old/InputController.h"

#include "app/framework/CommonSound.h"
#include "app/framework/PluginManager.h"
#include "coloring/sprite_coloring/old/BrushController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/RenderingController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SceneRendering.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Old::SpriteColoring {
namespace Stamping = LearnToDraw::SpriteColoring::Scripts::Stamping;

namespace {
Paintable* PaintableOf(engine::Collider2D* hit) { return hit ? hit->GetComponent<Paintable>() : nullptr; }
}  // namespace

void InputController::OnFirstFrame() {
    if (!trailObj.empty()) {
        if (engine::Entity* trail = engine::Templates::Instantiate(trailObj, transform())) {
            _trailEffects = trail;
            _trailEffectAudioSource = trail->GetComponentInChildren<engine::AudioSource>(true);
        }
    }
    _mainCamera = engine::Camera::main();
    _renderCamera = GetComponent<engine::Camera>();
    _Points.value().clear();
    _renderingController = GetComponent<RenderingController>();
    _brushController = GetComponent<BrushController>();
}

void InputController::OnFrame() {
    if (engine::Input::isMobile())
        TouchPath();
    else
        MousePath();
}

void InputController::TouchPath() {
    if (engine::Input::touchCount() <= 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector3 screen{touch.position.x, touch.position.y, 0};
    if (touch.phase == engine::TouchPhase::Began) {
        engine::Vector3 world = PointerWorld(screen);
        BeginStroke(screen, PaintableOf(engine::Physics2D::OverlapPoint({world.x, world.y})));
    }
    if (isContinuous && touch.phase == engine::TouchPhase::Moved && _ActivePaintable) MoveStroke(screen);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) EndStroke();
}

void InputController::MousePath() {
    if (!isEnabled) return;
    engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector3 world = PointerWorld(mouse);
        BeginStroke(mouse, PaintableOf(engine::Physics2D::OverlapPoint({world.x, world.y}, layer)));
    }
    if (isContinuous && engine::Input::GetMouseButton(0) && _ActivePaintable) MoveStroke(mouse);
    if (engine::Input::GetMouseButtonUp(0)) EndStroke();
}

engine::Vector3 InputController::PointerWorld(engine::Vector3 screenPos) const {
    if (!_mainCamera) return {};
    engine::Vector3 w = _mainCamera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    return {w.x, w.y, 0};
}

void InputController::BeginStroke(engine::Vector3 screenPos, Paintable* hit) {
    if (!hit) return;
    _PrevPaintable = _ActivePaintable;
    _ActivePaintable = hit;
    OnFoundPaintable.Raise();
    _prevMousePos = _currMousePos = screenPos;
    CreateStamp({screenPos.x, screenPos.y});
    if (_trailEffects) {
        _trailEffects->SetActive(false);
        _trailEffects->transform()->SetPosition(PointerWorld(screenPos));
        _trailEffects->SetActive(true);
        if (_trailEffectAudioSource) _trailEffectAudioSource->Play();
    }
    if (_brushController && _brushController->brushType == BrushType::Fill && VazeDuzOzadiv::PluginManager::Instance)
        VazeDuzOzadiv::PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::FillBucket);
}

void InputController::MoveStroke(engine::Vector3 screenPos) {
    if (_trailEffects) _trailEffects->transform()->SetPosition(PointerWorld(screenPos));
    _currMousePos = {screenPos.x, screenPos.y, 0};
    CreateStamps();
    _prevMousePos = _currMousePos;
}

void InputController::EndStroke() {
    _ActivePaintable = nullptr;
    if (_trailEffectAudioSource) _trailEffectAudioSource->Stop();
    if (_renderingController && _renderingController->audioSource()) _renderingController->audioSource()->Stop();
}

void InputController::SetTrailColor(engine::Color color) {
    if (!_trailEffects) return;
    _trailColor = color;
    // The trail's colour handler (with the touch effects) takes the colour from here.
}

void InputController::CreateStamp(engine::Vector2 pos) {
    Paintable* part = _ActivePaintable.get();
    if (!part || !_renderCamera || !_mainCamera) return;
    _worldPos = _mainCamera->ScreenToWorldPoint({pos.x, pos.y, 0});
    Stamping::StampFrame frame;
    frame.orthographicSize = _renderCamera->orthographicSize;
    frame.aspect = _renderCamera->aspect();
    frame.partPosition = part->transform()->position();
    engine::Vector3 size = part->Renderer() ? part->Renderer()->bounds().size() : engine::Vector3::one();
    frame.partSize = {size.x, size.y};
    _worldPos = Stamping::StampFromWorld(_worldPos, frame, _scratch);
    _Points.value().push_back(_worldPos);
    // The renderer draws the queue in the render camera's post-render step, which a frame that
    // looks unchanged would skip.
    engine::SceneRendering::Invalidate();
}

void InputController::CreateStamps() {
    for (engine::Vector2 p :
         Stamping::PathPoints({_prevMousePos.x, _prevMousePos.y}, {_currMousePos.x, _currMousePos.y}, steps))
        CreateStamp(p);
}

}  // namespace Old::SpriteColoring
