// coloring/glow/StickerHandler.cpp
#include "coloring/glow/StickerHandler.h"
#include "coloring/glow/DeleteSticker.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace _NeonColoring::Scripts {

// Lets a child drag and pinch a placed sticker. A press records the grab offset and sets
// m_MouseDown, which lets OnFrame poll the touches until release. OnFrame keeps Touch_Count
// current, and OnDrag reads it to stay still during a pinch.
void StickerHandler::OnFirstFrame() {
    transform()->SetLocalScale({PlacedScale, PlacedScale, PlacedScale});
    if (m_Frame) m_Frame->SetActive(false);
}

engine::Vector3 StickerHandler::WorldAt(engine::Vector2 screen) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    // Uses the depth stored in m_ScreenPoint, so a press must refresh that before it computes
    // m_offSet.
    return cam->ScreenToWorldPoint({screen.x, screen.y, m_ScreenPoint.z});
}

void StickerHandler::OnPointerDown(engine::PointerEventData& e) {
    engine::Log::Info("Sticker pressed: " + entity()->name());
    // A further finger keeps the first one's grab offset, so the sticker doesn't re-anchor to the
    // new finger.
    if (engine::Input::touchCount() <= 1) {
        if (engine::Camera* cam = engine::Camera::main()) m_ScreenPoint = cam->WorldToScreenPoint(transform()->position());
        m_offSet = transform()->position() - WorldAt(e.position);
    }
    m_MouseDown = true;
    if (m_Frame) m_Frame->SetActive(true);
    if (DeleteSticker::Instance) DeleteSticker::Instance->m_CurrentSticker = entity();
}

void StickerHandler::OnDrag(engine::PointerEventData& e) {
    if (Touch_Count > 1) return;
    engine::Log::Info("Sticker drag: " + entity()->name());
    const engine::Vector3 p = WorldAt(e.position) + m_offSet;
    transform()->SetPosition({p.x, p.y, transform()->position().z});
}

void StickerHandler::OnPointerUp(engine::PointerEventData&) {
    Touch_Count = 0;
    m_MouseDown = false;
    if (m_Frame) m_Frame->SetActive(false);
}

void StickerHandler::OnFrame() {
    if (!m_MouseDown) return;
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        Touch_Count = 2;
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        const float distance = (a.position - b.position).magnitude();
        const bool began = a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began;
        const bool moved = a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved;
        // Scales from a stored baseline: fingers going from 100 to 150 apart at scale 0.5 give
        // 0.75. A new touch or a frame without movement takes a fresh baseline instead, and the
        // zero check prevents a division by zero.
        if (!began && moved && initialFingersDistance > 0) {
            const engine::Vector3 scale = initialScale * (distance / initialFingersDistance);
            // Compares squared vector lengths, not single axes. A scale on or past a bound is
            // dropped, not clamped, so the last accepted one stays.
            if (scale.sqrMagnitude() < m_maxStickerScale.sqrMagnitude() && scale.sqrMagnitude() > m_minStickerScale.sqrMagnitude())
                transform()->SetLocalScale(scale);
        } else {
            initialFingersDistance = distance;
            initialScale = transform()->localScale();
        }
    } else {
        Touch_Count = touches;
    }
}

}  // namespace _NeonColoring::Scripts
