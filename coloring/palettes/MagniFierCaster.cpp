/*
 * A repeating check turns the component's world position into a pixel position, asks the UI
 * raycaster what lies there and hands the plates it finds to a static event, which
 * ParticlBrushManager listens to. Hits are filtered first, then sorted, then raised.
 */
#include "coloring/palettes/MagniFierCaster.h"
#include <algorithm>
#include <vector>
#include "coloring/palettes/ColorPlateScript.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace ColoringGames {

void MagniFierCaster::OnFirstFrame() {
    // Ten times a second keeps the UI raycast off the per-frame path.
    InvokeRepeating([this] { Check(); }, CheckSeconds, CheckSeconds, "Check");
}

void MagniFierCaster::Check() {
    m_PointerEventData = engine::PointerEventData{};
    if (!cam) return;  // without its camera the ring has no place on the screen
    // Viewport coordinates run from 0 to 1 across the screen, so (0.5, 0.25) on a 1920 by 1080
    // screen becomes pixel (960, 270).
    const engine::Vector3 viewport = cam->WorldToViewportPoint(transform()->position());
    m_PointerEventData.position = {viewport.x * static_cast<float>(engine::Screen::width),
                                   viewport.y * static_cast<float>(engine::Screen::height)};

    std::vector<engine::RaycastResult> results;
    engine::CanvasRaycaster::RaycastAll(m_PointerEventData.position, results);
    if (m_Raycaster) {
        const engine::Transform* canvas = m_Raycaster->transform();
        std::erase_if(results, [canvas](const engine::RaycastResult& r) {
            return !r.entity || !r.entity->transform()->IsChildOf(canvas);
        });
    }
    // The sort is stable, so hits of which neither is above the other keep the raycaster's order.
    std::stable_sort(results.begin(), results.end(),
                     [](const engine::RaycastResult& a, const engine::RaycastResult& b) { return a.IsAbove(b); });

    for (const engine::RaycastResult& r : results) {
        if (!r.entity) continue;
        if (auto* plate = r.entity->GetComponent<ColorPlateScript>())
            if (!OnColorPlateSelcted.empty()) OnColorPlateSelcted.Raise(plate);
    }
}

}  // namespace ColoringGames
