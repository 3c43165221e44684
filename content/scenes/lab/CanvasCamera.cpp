#include "content/scenes/lab/CanvasCamera.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"

namespace content::lab {

void CanvasCamera::Refit() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    if (w <= 0 || h <= 0) return;
    if (fit == Fit::ScreenPixels) {
        cam->orthographicSize = h / 2;
        const engine::Vector3 p = transform()->position();
        transform()->SetPosition({w / 2, h / 2, p.z});
        return;
    }
    const float scale = scaler ? scaler->ComputeScaleFactor({w, h}) : 1.0f;
    if (scale > 0 && pixelsPerUnit > 0) cam->orthographicSize = h / (2 * pixelsPerUnit * scale);
}

}  // namespace content::lab
