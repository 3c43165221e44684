/*
 * Refits an orthographic camera to the window when created and on each frame, so that one world
 * unit stays one pixel.
 */
#include "content/scenes/lab/ScreenPixelCamera.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"

namespace content::lab {

void ScreenPixelCamera::OnCreated() {
    if (auto* cam = GetComponent<engine::Camera>()) {
        cam->orthographic = true;
        cam->cullingMask = 0;
        cam->clearFlags = engine::CameraClearFlags::Nothing;
        cam->depth = -2;
    }
    Fit();
}

// The window may be resized at any frame.
void ScreenPixelCamera::OnFrame() { Fit(); }

void ScreenPixelCamera::Fit() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // Orthographic size is half the view's height: a 1536-pixel window gets 768, centred at y =
    // 768, so the view spans 0 to 1536.
    cam->orthographicSize = h / 2;
    transform()->SetPosition({w / 2, h / 2, -10});
}

}  // namespace content::lab
