// toolkit/cameras/PinchAndZoom.cpp
#include "toolkit/cameras/PinchAndZoom.h"
#include <cstdio>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "toolkit/cameras/CameraLimits.h"

namespace Tervane {

namespace {
// Vectors in the log as the scenes' tools print them: "(1.00, 2.00, -10.00)".
std::string Text(engine::Vector3 v) {
    // Very large floats print dozens of digits each; snprintf then cuts the text short and does
    // not overrun the buffer.
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return buf;
}
}  // namespace

void PinchAndZoom::OnCreated() {
    if (!mapRenderer) {
        engine::Log::Error("PinchAndZoom: no map on '" + entity()->name() + "'");
        return;
    }
    const engine::Vector3 at = mapRenderer->transform()->position();
    const engine::Vector3 size = mapRenderer->bounds().size();
    // The extent is centred on the map's position: at x 2 with width 10 it runs from -3 to 7. It
    // is measured once, so a map moved or resized later keeps the old limits.
    mapMinX = at.x - size.x / 2;
    mapMaxX = at.x + size.x / 2;
    mapMinY = at.y - size.y / 2;
    mapMaxY = at.y + size.y / 2;
    engine::Log::Info(engine::Str("mapminX ", mapMinX, "   mapMaxX  ", mapMaxX, "  mapMinY ", mapMinY,
                                  "  mapMaxY ", mapMaxY));
}

void PinchAndZoom::OnFrame() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // The origin stays fixed for the whole drag. Moving the camera by the difference brings that
    // world point back under the pointer, so a pointer at rest gives a difference of zero.
    if (engine::Input::GetMouseButtonDown(0)) dragOrigin = cam->ScreenToWorldPoint(pointer);
    if (!engine::Input::GetMouseButton(0)) return;
    const engine::Vector3 now = cam->ScreenToWorldPoint(pointer);
    const engine::Vector3 difference = dragOrigin - now;
    engine::Log::Info("origin " + Text(dragOrigin) + " newPosition " + Text(now) + " =difference" + Text(difference));
    engine::Transform* t = cam->transform();
    t->SetPosition(ClampCamera(t->position() + difference));
}

engine::Vector3 PinchAndZoom::ClampCamera(engine::Vector3 target) const {
    // The orthographic size is half the view's height. With size 5 and aspect 2 the half width is
    // 10, so on a map from -15 to 15 the camera's x stays within -5 to 5.
    const float height = cam->orthographicSize;
    const float width = height * cam->aspect();
    return {ClampToMap(target.x, mapMinX, mapMaxX, width), ClampToMap(target.y, mapMinY, mapMaxY, height), target.z};
}

void PinchAndZoom::ZoomIn() { Zoom(-zoomStep); }

void PinchAndZoom::ZoomOut() { Zoom(zoomStep); }

void PinchAndZoom::Zoom(float step) {
    cam->orthographicSize = ClampBetween(cam->orthographicSize + step, minCamSize, maxCamSize);
    engine::Transform* t = cam->transform();
    // A larger view may reach past the map's edge from where the camera stands, so the position is
    // clamped again with the new size.
    t->SetPosition(ClampCamera(t->position()));
}

}  // namespace Tervane
