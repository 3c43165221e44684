// toolkit/cameras/TouchHandler.h
// Whether the pointer is pressed on its entity's collider. Presses reach it through a world
// raycaster on the camera.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Tervane {

class TouchHandler : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    /// The last one that started.
    static inline engine::Ref<TouchHandler> instance;

    bool flag() const { return _flag; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void OnFirstFrame() override;

private:
    engine::Fresh<bool> _flag{false};
};

}  // namespace Tervane
