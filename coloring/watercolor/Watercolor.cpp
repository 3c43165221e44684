/*
 * Turns pointer input into brush strokes on the active paintable and moves its wet paint on by one
 * step a frame. OnFrame reads the pointer, UpdateMaterial writes the brush into paintMaterial, and
 * BrushStep runs the paint and colorize passes with whatever that material then holds. Once the
 * button is up, DryingCheck counts down to fixing the wet layer.
 */
#include "coloring/watercolor/Watercolor.h"

#include <algorithm>
#include <cmath>
#include "coloring/watercolor/PaintableManager.h"
#include "coloring/watercolor/WaterShaders.h"
#include "coloring/watercolor/WatercolorUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ColoringGames {
namespace {
namespace Shaders = WaterShaders;
// BrushOf takes a negative x or y in _MousePos as a lifted brush, so a step with this value moves
// the water but lays no paint.
constexpr engine::Vector4 Up{-1, -1, -1, -1};
}  // namespace

void Watercolor::OnCreated() {
    _mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    engine::Ref<Watercolor> self(this);
    _activateSub = Watercoloring::PaintableManager::OnPaintableActivate.Add([self](Watercoloring::Paintable* p) {
        if (self) self->OnPaintableActivate(p);
    });
    _canUpdate = true;
}

void Watercolor::OnDestroyed() { _activateSub.value().Remove(); }

void Watercolor::OnPaintableActivate(Watercoloring::Paintable* paintable) {
    _activePaintable = engine::Ref<Watercoloring::Paintable>(paintable);
}

// Looks at the first touch only; with no touches, as with a plain mouse, the answer is false.
bool Watercolor::OverUi() const {
    if (engine::Input::touchCount() <= 0) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
}

void Watercolor::OnFrame() {
    Watercoloring::Paintable* paintable = ActivePaintable();
    if (!paintable || !paintable->ActivePigment() || !_canUpdate || !paintMaterial) return;
    if (OverUi()) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // A press, or a hold that comes onto the picture from the UI: either way a stroke that dries.
    if (engine::Input::GetMouseButtonDown(0) || (engine::Input::GetMouseButton(0) && !_isPainting)) {
        _isCanvasDirty = true;
        _isPainting = true;
        // Each new stroke refills the countdown, so paint still wet from the last stroke is not
        // fixed while this one goes on.
        _elapsedTime = dryTimer;
        _prevMousePos = pointer;
        _hasSent = false;
        UpdateMaterial(pointer);
    }
    if (engine::Input::GetMouseButton(0)) {
        const float dx = pointer.x - _prevMousePos.x, dy = pointer.y - _prevMousePos.y;
        // _prevMousePos moves only when this passes, so slow movement adds up: at an updateRate of
        // 5, steps of 2 pixels along a line send a new position on the third.
        if (std::sqrt(dx * dx + dy * dy) > updateRate) {
            _prevMousePos = pointer;
            UpdateMaterial(pointer);
        }
    } else {
        _isPainting = false;
        paintMaterial->SetVector("_MousePos", Up);
        paintMaterial->SetVector("_MousePrev", Up);
        _hasSent = false;
        DryingCheck();
    }
    // Runs with the button up as well, since water left by earlier strokes still has to spread and
    // evaporate.
    BrushStep();
    // While held still the brush keeps laying paint where it is, not along the last move again.
    if (_isPainting) paintMaterial->SetVector("_MousePrev", paintMaterial->GetVector("_MousePos"));
}

// Needs paintMaterial set, which OnFrame checks first. Without a renderer or camera it returns
// early and the material keeps its last brush.
void Watercolor::UpdateMaterial(engine::Vector3 screen) {
    Watercoloring::Paintable* paintable = ActivePaintable();
    engine::SpriteRenderer* renderer = paintable ? paintable->PaintableRenderer() : nullptr;
    engine::Camera* camera = _mainCamera.value().get();
    if (!renderer || !camera) return;
    _spriteBounds = Utils::GetSpriteBounds(paintable->PaintableSprite());
    _worldPoint = camera->ScreenToWorldPoint(screen);
    _mousePos = renderer->transform()->InverseTransformPoint(_worldPoint);
    // The clamp holds a pointer outside the sprite at its edge; a negative coordinate would read
    // as a lifted brush.
    _nmMousePos.x = std::clamp(Utils::Remap(_mousePos.x, _spriteBounds.x, _spriteBounds.z, 0, 1), 0.0f, 1.0f);
    _nmMousePos.y = std::clamp(Utils::Remap(_mousePos.y, _spriteBounds.y, _spriteBounds.w, 0, 1), 0.0f, 1.0f);
    _nmMousePos.z = 0;
    paintMaterial->SetTexture("_BrushTex", brushTexture);
    paintMaterial->SetFloat("_BrushOpacity", brushOpacity);
    paintMaterial->SetFloat("_BrushScale", brushScale);
    paintMaterial->SetFloat("_BrushRotation", brushRotation);
    const engine::Vector4 at{_nmMousePos.x, _nmMousePos.y, 0, 0};
    // The stroke runs on from where the brush last was, so a quick move leaves no gaps.
    if (!_hasSent) paintMaterial->SetVector("_MousePrev", at);
    paintMaterial->SetVector("_MousePos", at);
    _hasSent = true;
}

// With a dryTimer of 2 and frames of 0.5, the fourth frame after release reaches 0 and fixes the
// layer; clearing the dirty flag makes that happen once per painting.
void Watercolor::DryingCheck() {
    if (_isPainting || !_isCanvasDirty) return;
    _elapsedTime = _elapsedTime - engine::Time::deltaTime;
    if (_elapsedTime > 0) return;
    engine::Log::Info("Fixed Wet Layer");
    _elapsedTime = dryTimer;
    if (Watercoloring::Paintable* p = ActivePaintable()) p->FixWetLayer();
    _isCanvasDirty = false;
}

void Watercolor::BrushStep() {
    Watercoloring::Paintable* paintable = ActivePaintable();
    if (!paintable || !paintable->IsInitialized() || !paintMaterial || !colorizeMaterial) return;
    PingPongRT& wet = *paintable->WetBuffer();
    PingPongRT& color = *paintable->ColorBuffer();
    const engine::RectInt rect = paintable->WetStepRect(Shaders::BrushRect(*paintMaterial, wet.width(), wet.height()));
    if (Shaders::IsEmpty(rect)) return;  // nothing moves: the layers hold this step already
    wet.BeginPass(rect);
    engine::RectInt water;
    Shaders::Blit(*paintMaterial, 1, *wet.GetReadRT(), *wet.GetWriteRT(), rect, &water);
    // The swap must come before colorizing, which reads the wet layer through GetReadRT and would
    // otherwise see the previous step.
    wet.SwapBuffers();
    color.BeginPass(rect);
    Shaders::Blit(*colorizeMaterial, 0, *wet.GetReadRT(), *color.GetWriteRT(), rect);
    color.SwapBuffers();
    paintable->WetStepDone(rect, water);
}

}  // namespace ColoringGames
