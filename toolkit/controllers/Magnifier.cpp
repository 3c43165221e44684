// toolkit/controllers/Magnifier.cpp
#include "toolkit/controllers/Magnifier.h"
#include <algorithm>
#include "engine/core/Entity.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Tervane {
namespace {
constexpr float ZoomStep = 5;   // units along the world forward axis per level
constexpr float EaseRate = 2;   // share of the remaining way per second
}  // namespace

void Magnifier::OnFirstFrame() {
    initialCameraPosition = transform()->position();
    CameraPosition = initialCameraPosition;
    anim = entity()->GetComponent<engine::Animator>();
}

void Magnifier::ZoomInButton() { Zoom(+1); }
void Magnifier::ZoomOutButton() { Zoom(-1); }

// A step past the levels there are does nothing, so the wanted position never runs ahead of the
// level (the buttons stop there too, but the scene may call these directly).
void Magnifier::Zoom(int step) {
    ZoomLevel = std::clamp(ZoomLevel, MinZoomLevel, MaxZoomLevel);
    if (ZoomLevel + step < MinZoomLevel || ZoomLevel + step > MaxZoomLevel) return;
    if (auto* a = anim.get()) a->SetEnabled(false);
    ZoomLevel += step;
    CameraPosition = transform()->position() + engine::Vector3(0, 0, ZoomStep * static_cast<float>(step));
    MoveCamera = true;
}

void Magnifier::ResetZoom() {
    ZoomLevel = MinZoomLevel;
    CameraPosition = initialCameraPosition;
    MoveCamera = false;
    if (auto* a = anim.get()) a->SetEnabled(true);
}

void Magnifier::UnLockCamera(bool value) { MoveCamera = value; }

void Magnifier::OnFrame() {
    engine::Transform* t = transform();
    if (CameraPosition != t->position()) {
        const float share = engine::Mathf::Clamp(EaseRate * engine::Time::deltaTime, 0.0f, 1.0f);
        t->SetPosition(t->position() + (CameraPosition - t->position()) * share);
    }

    ZoomLevel = std::clamp(ZoomLevel, MinZoomLevel, MaxZoomLevel);
    if (auto* in = ZoomIn.get()) in->SetInteractable(ZoomLevel < MaxZoomLevel);
    if (auto* out = ZoomOut.get()) out->SetInteractable(ZoomLevel > MinZoomLevel);
    if (ZoomLevel == MinZoomLevel) t->SetPosition(initialCameraPosition);

    if (MoveCamera && engine::Input::touchCount() > 0) DragPan();
}

void Magnifier::DragPan() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        lastTouchPosition.reset();
        return;
    }
    if (touch.phase != engine::TouchPhase::Moved) return;
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    if (!lastTouchPosition) lastTouchPosition = touch.position;
    engine::Vector2 delta = *lastTouchPosition - touch.position;   // against the finger, a unit a pixel
    if (ZoomLevel == MinZoomLevel) {
        delta = {};
    } else {
        const size_t entry = static_cast<size_t>(ZoomLevel - 2);
        if (entry >= _moveLimit.size()) return;   // a level with no limit does not drag
        const engine::Vector2 limit = _moveLimit[entry];
        if ((delta.x > 0 && at.x > limit.x) || (delta.x < 0 && at.x < -limit.x)) delta.x = 0;
        if ((delta.y > 0 && at.y > limit.y) || (delta.y < 0 && at.y < -limit.y)) delta.y = 0;
    }
    CameraPosition = at + engine::Vector3(delta.x, delta.y, 0);
    lastTouchPosition = touch.position;
}

}  // namespace Tervane
