/*
 * Works out a camera's viewport and matrices and converts points between world, viewport and
 * screen space. Results are computed on demand from the public settings, the transform and the
 * target's size, so a changed setting shows in the next call. Screen conversions pass through
 * viewport space, and rays are built from two unprojected points. Rendering itself is handed to
 * detail::RenderCamera.
 */
#include "engine/gfx/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/scene/CameraRender.h"

namespace engine {

// Settings are copied one by one, so a new one has to be added here too. _aspect is copied raw: an
// unset -1 stays unset, and the copy goes on following its own viewport.
void Camera::CopySettings(const Camera& o) {
    orthographic = o.orthographic;
    orthographicSize = o.orthographicSize;
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    depth = o.depth;
    cullingMask = o.cullingMask;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    rect = o.rect;
    targetTexture = o.targetTexture;
    _aspect = o._aspect;
}

RenderTexture* Camera::activeTarget() const {
    return targetTexture ? targetTexture.get() : Graphics::windowTarget();
}

Rect Camera::pixelRect() const {
    const RenderTexture* t = activeTarget();
    float w = t ? static_cast<float>(t->width()) : static_cast<float>(Screen::width);
    float h = t ? static_cast<float>(t->height()) : static_cast<float>(Screen::height);
    // The edges are clamped, not the width, so a rect hanging off the target is cut there: x -0.25
    // with width 0.5 on an 800 pixel target gives 0 to 200.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (_aspect > 0) return _aspect;
    Rect r = pixelRect();
    // An empty viewport counts as square, which keeps a zero out of the projection.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Scale is not part of a camera's view.
    Matrix4x4 world = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    // Ahead is +z in the transform's space and -z in the graphics convention. A point 10 units
    // ahead gets z -10, which is why WorldToViewportPoint negates z.
    return Matrix4x4::Scale({1, 1, -1}) * world.inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    Vector3 cam = worldToCameraMatrix().MultiplyPoint3x4(p);
    Vector4 clip = projectionMatrix() * Vector4(cam.x, cam.y, cam.z, 1);
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -cam.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // Two points on the line through the viewport point, one on each clip plane, then the one at
    // the asked distance in front of the camera.
    Matrix4x4 inv = projectionMatrix().inverse();
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    auto unproject = [&](float nz) {
        Vector4 c = inv * Vector4(nx, ny, nz, 1);
        return Vector3(c.x / c.w, c.y / c.w, c.z / c.w);
    };
    Vector3 a = unproject(-1), b = unproject(1);
    float span = b.z - a.z;
    // Camera-space z is minus the distance. With planes at 0.3 and 1000, distance 0.3 gives t = 0;
    // t is not clamped, so distances outside the planes extend the same line.
    float t = std::fabs(span) > 1e-12f ? (-v.z - a.z) / span : 0.0f;
    Vector3 cam = a + (b - a) * t;
    return cameraToWorldMatrix().MultiplyPoint3x4(cam);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // Starting on the near plane instead of at the camera's position serves orthographic views
    // too, whose rays are parallel. The planes must differ, or the direction is zero.
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::CopyFrom(const Camera& o) {
    if (&o == this) return;
    CopySettings(o);
    // World values are copied, so the cameras may have different parents; scale is left as it is.
    transform()->SetPositionAndRotation(o.transform()->position(), o.transform()->rotation());
}

void Camera::Render() { detail::RenderCamera(*this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindAll<Camera>())
        if (c->IsAlive() && c->enabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->entity()->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
