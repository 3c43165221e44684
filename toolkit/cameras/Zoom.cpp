// toolkit/cameras/Zoom.cpp
#include "toolkit/cameras/Zoom.h"
#include <algorithm>
#include "engine/input/Input.h"

namespace ColoringGames {

engine::Camera* Zoom::Cam() const { return cam ? cam.get() : engine::Camera::main(); }

engine::Vector3 Zoom::PointerWorld() const {
    engine::Camera* c = Cam();
    const engine::Vector3 m = engine::Input::mousePosition();
    // Without a camera the result is still in pixels; OnFrame returns before it would use that.
    return c ? c->ScreenToWorldPoint({m.x, m.y, 0}) : m;
}

void Zoom::ZoomBy(float amount) {
    if (engine::Camera* c = Cam()) c->orthographicSize = std::clamp(c->orthographicSize - amount, zoomOutMin, zoomOutMax);
}

void Zoom::OnFrame() {
    engine::Camera* c = Cam();
    if (!c) return;
    if (engine::Input::GetMouseButtonDown(0)) touchStart = PointerWorld();
    if (engine::Input::touchCount() == 2) {
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        // Last frame's distance is rebuilt from the deltas. Fingers going from 200 to 210 pixels
        // apart take 0.1 off the size.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        ZoomBy((now - before) * PinchScale);
    } else if (engine::Input::GetMouseButton(0)) {
        // Measured from the press through the camera as it stands now, so once the camera has
        // followed, a resting pointer gives no offset.
        const engine::Vector3 offset = touchStart - PointerWorld();
        const engine::Vector3 p = c->transform()->position();
        const float x = p.x + offset.x - panCentre.x, y = p.y + offset.y - panCentre.y;
        // A move that would break either limit is dropped whole, on both axes, rather than cut to
        // the edge.
        if (x > -panLimitX && x < panLimitX && y > -panLimitY && y < panLimitY)
            c->transform()->SetPosition(p + offset);
    }
    // Runs after either branch, and even an amount of 0 brings a size set elsewhere back within
    // the bounds.
    ZoomBy(engine::Input::GetAxis("Mouse ScrollWheel"));
}

}  // namespace ColoringGames
