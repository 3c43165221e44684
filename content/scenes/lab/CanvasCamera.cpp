/*
 * Sets the camera's orthographic size from the screen size, or leaves it to the scene, then grows
 * a backdrop to cover the view. Cover reads the size Refit has just set, so it runs last.
 */
#include "content/scenes/lab/CanvasCamera.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include <algorithm>
#include <cmath>

namespace content::lab {

void CanvasCamera::Refit() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    if (w <= 0 || h <= 0) return;
    if (fit == Fit::SceneSize) {
        Cover(*cam);
        return;
    }
    if (fit == Fit::ScreenPixels) {
        // Orthographic size is half the view's height: a 1920 x 1080 window gives 540, centred on
        // (960, 540).
        cam->orthographicSize = h / 2;
        const engine::Vector3 p = transform()->position();
        transform()->SetPosition({w / 2, h / 2, p.z});
        return;
    }
    const float scale = scaler ? scaler->ComputeScaleFactor({w, h}) : 1.0f;
    if (scale > 0 && pixelsPerUnit > 0) cam->orthographicSize = h / (2 * pixelsPerUnit * scale);
    Cover(*cam);
}

void CanvasCamera::Cover(const engine::Camera& cam) {
    if (!backdrop || !backdrop->sprite || !cam.orthographic) return;
    const engine::Vector2 art = backdrop->sprite->bounds().size();
    if (art.x <= 0 || art.y <= 0) return;
    const engine::Vector3 eye = transform()->position();
    engine::Transform* t = backdrop->transform();
    // Taken once: read again later, a backdrop already grown would pass for the scene's own scale
    // and never shrink back.
    if (!_placed) {
        _placed = true;
        _backdropOffset = {t->position().x - eye.x, t->position().y - eye.y};
        _backdropScale = t->localScale().x;
    }
    // Half the art must reach past half the view plus the art's own offset, on both axes.
    const float viewH = 2 * cam.orthographicSize, viewW = viewH * cam.aspect();
    // Art 20 wide, 1 off centre, under a view 22 wide needs (11 + 1) / 10 = 1.2.
    const float k = std::max({_backdropScale, (viewW / 2 + std::fabs(_backdropOffset.x)) / (art.x / 2),
                              (viewH / 2 + std::fabs(_backdropOffset.y)) / (art.y / 2)});
    t->SetPosition({eye.x + _backdropOffset.x, eye.y + _backdropOffset.y, t->position().z});
    t->SetLocalScale({k, k, 1});
}

}  // namespace content::lab
