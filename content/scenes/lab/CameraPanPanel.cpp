// content/scenes/lab/CameraPanPanel.cpp
#include "content/scenes/lab/CameraPanPanel.h"
#include <algorithm>
#include "app/foundation/pointer/CanvasEvents.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "toolkit/cameras/CameraLimits.h"

namespace content::lab {

namespace {
// A pinch (or a wheel notch, which is a pinch of 1.1) steps the zoom once per this much change.
constexpr float PinchStep = 1.09f;
// How big a held Zorbel gets, and how fast he gets there and back (a share of the way a second).
constexpr float HugScale = 1.15f;
constexpr float HugRate = 8;
}  // namespace

void CameraPanPanel::OnEnabled() {
    // The app reads one finger only; pinches need the second, for as long as the game is open.
    _multiTouchWas = engine::Input::multiTouchEnabled;
    engine::Input::multiTouchEnabled = true;
    _enter = AppShell::CanvasEvents::OnEnterCanvas.Add([this] {
        // Only a finger that lands on the controls holds the camera; one dragged in over them
        // keeps dragging the valley.
        if (!engine::Input::GetMouseButtonDown(0)) return;
        _overControls = true;
        if (pinchAndZoom) pinchAndZoom->SetEnabled(false);
    });
    _exit = AppShell::CanvasEvents::OnExitCanvas.Add([this] { _overControls = false; });
}

void CameraPanPanel::OnDisabled() {
    engine::Input::multiTouchEnabled = _multiTouchWas;
    _enter.Remove();
    _exit.Remove();
}

void CameraPanPanel::OnFirstFrame() {
    if (!pinchAndZoom || !pinchAndZoom->cam) return;
    engine::Camera* cam = pinchAndZoom->cam.get();
    cam->orthographicSize = startSize;
    cam->transform()->SetPosition(pinchAndZoom->ClampCamera(startAt));
}

void CameraPanPanel::OnFrame() {
    // The drag camera comes back once the finger that held it is up, so it never takes over a
    // drag half way with the place it was pressed at.
    if (_mode == Mode::Drag && !_overControls && pinchAndZoom && !pinchAndZoom->enabled() &&
        !engine::Input::GetMouseButton(0))
        pinchAndZoom->SetEnabled(true);
    if (hug && hugged) {
        const float target = hug->flag() ? HugScale : 1.0f;
        const float now = hugged->localScale().x;
        const float s = now + (target - now) * std::min(1.0f, HugRate * engine::Time::deltaTime);
        hugged->SetLocalScale({s, s, 1});
    }
}

void CameraPanPanel::OnLateFrame() {
    if (_mode == Mode::Orbit) {
        if (cameraPan && !StickerPinched()) cameraPan->PanCamera(_overControls);
        return;
    }
    PinchZoom();
}

void CameraPanPanel::PinchZoom() {
    if (engine::Input::touchCount() != 2 || StickerPinched() || _overControls) {
        _pinchRatio = 1.0f;
        return;
    }
    const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    const float before = engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = engine::Vector2::Distance(a.position, b.position);
    if (before <= 0 || now <= 0) return;
    _pinchRatio = _pinchRatio * (now / before);
    if (_pinchRatio >= PinchStep) {
        ZoomIn();
        _pinchRatio = 1.0f;
    } else if (_pinchRatio <= 1 / PinchStep) {
        ZoomOut();
        _pinchRatio = 1.0f;
    }
}

bool CameraPanPanel::StickerPinched() const {
    return std::any_of(stickers.begin(), stickers.end(), [](const auto& s) { return s && s->pinching(); });
}

void CameraPanPanel::ZoomIn() {
    if (_mode == Mode::Drag && pinchAndZoom) pinchAndZoom->ZoomIn();
}

void CameraPanPanel::ZoomOut() {
    if (_mode == Mode::Drag && pinchAndZoom) pinchAndZoom->ZoomOut();
}

void CameraPanPanel::ToggleMode() {
    if (!pinchAndZoom || !cameraPan || !cameraPan->cam) return;
    engine::Camera* cam = cameraPan->cam.get();
    if (_mode == Mode::Drag) {
        // The orbit camera takes over where the drag camera is, so the valley does not jump.
        _mode = Mode::Orbit;
        pinchAndZoom->SetEnabled(false);
        Tervane::OrbitSetting& o = cameraPan->orbitSetting;
        Tervane::CameraOrbitDataHolder& d = cameraPan->cameraOrbitDataHolder;
        const engine::Vector3 at = cam->transform()->position();
        o.xPan = Tervane::ClampBetween(at.x, o.minXPan, o.maxXPan);
        o.yPan = Tervane::ClampBetween(at.y, o.minYPan, o.maxYPan);
        d.distanceFromTarget = Tervane::ClampBetween(cam->orthographicSize, d.minDistanceFromTarget,
                                                     d.maxDistanceFromTarget);
        if (cameraPan->touchHandler) cameraPan->touchHandler->cameraOrbitinputValue = {};
        cameraPan->OrbitCamera();
    } else {
        _mode = Mode::Drag;
        cam->orthographicSize =
            Tervane::ClampBetween(cam->orthographicSize, pinchAndZoom->minCamSize, pinchAndZoom->maxCamSize);
        cam->transform()->SetPosition(pinchAndZoom->ClampCamera(cam->transform()->position()));
        pinchAndZoom->SetEnabled(!engine::Input::GetMouseButton(0));
    }
    if (modeIcon) modeIcon->sprite = _mode == Mode::Drag ? dragIcon : orbitIcon;
    if (zoomButtons) zoomButtons->SetActive(_mode == Mode::Drag);
}

}  // namespace content::lab
