// app/foundation/pointer/ClickHandler.h
// A click on a 2D collider object, told with the object. Clicks reach it through a world
// raycaster on the camera; switching the collider off takes the object out of their reach.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventHandlers.h"

namespace AppShell {

class ClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<engine::Entity*> OnClick;

    void EnableClick();
    void DisableClick();

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Collider2D> _collider2D;
};

}  // namespace AppShell
