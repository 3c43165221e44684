// coloring/sprite_coloring/old/LayerHandler.h
//
// Brings a pressed part forward: world z -1 while a pointer holds it, 0 after the release,
// whatever its z was before. Pointer events reach it through a world raycaster on the camera.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Old::SpriteColoring {

class LayerHandler : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float NormalPosition = 0;
    static constexpr float SelectedPosition = -1;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    /// The world z becomes value; x and y stay.
    void ChangeZPosition(float value);
};

}  // namespace Old::SpriteColoring
