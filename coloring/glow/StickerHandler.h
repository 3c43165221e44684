// coloring/glow/StickerHandler.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace _NeonColoring::Scripts {

/// A sticker on the glow picture: pressed it shows its frame and becomes the delete icon's
/// current sticker; one finger drags it, two pinch it between its scale bounds.
class StickerHandler : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr float PlacedScale = 0.5f;

    // from the scene content (the sticker template)
    engine::Ref<engine::Entity> m_Frame;
    engine::Vector3 m_maxStickerScale;
    engine::Vector3 m_minStickerScale;

    bool m_MouseDown = false;
    int Touch_Count = 0;
    engine::Vector3 m_ScreenPoint;
    engine::Vector3 m_offSet;
    float initialFingersDistance = 0;
    engine::Vector3 initialScale;

    StickerHandler() = default;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Vector3 WorldAt(engine::Vector2 screen) const;
};

}  // namespace _NeonColoring::Scripts
