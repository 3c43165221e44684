// toolkit/inputs/ButtonInputManager.h
// Turns one scene object into a button with three moments: pressed, held and left (released).
//
// - Object2d / Object3d: listens to the scene's MobileInputManager and tests each touch with a ray
//   from the main camera against RaycastLayer; only a ray whose first hit is the object's own
//   collider of that kind counts. It does not tell fingers apart.
// - UIObject: the UI pointer events on the element itself (it needs a raycast-target graphic);
//   pointer down holds, and OnHeld repeats each frame until pointer up.
// Each moment is raised twice: OnTap / OnHeld / OnLeft carry the button's object for code, and
// the OnClickBegin / OnClickStay / OnClickLeft lists are what the scene content binds (AddBound).
#pragma once
#include <cstdint>
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/WidgetEvent.h"
#include "toolkit/inputs/MobileInputs.h"

namespace Tervane::Inputs::Button {

enum class AvailableObjectTypes { UIObject = 0, Object2d = 1, Object3d = 2 };

using OnButtonTapped = std::function<void(engine::Entity*)>;
using OnButtonHeld = std::function<void(engine::Entity*)>;
using OnButtonTapEnd = std::function<void(engine::Entity*)>;

class ButtonInputManager : public Mobile::MobileInputs,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerDownHandler {
public:
    // from the scene content
    AvailableObjectTypes CurtType = AvailableObjectTypes::UIObject;
    /// Bit n for layer n; empty hits nothing.
    int32_t RaycastLayer = 0;

    engine::Event<engine::Entity*> OnTap;
    engine::Event<engine::Entity*> OnHeld;
    engine::Event<engine::Entity*> OnLeft;

    // from the scene content: widget callback lists, like a button's click, so a copy starts
    // empty and whoever builds it binds its own
    engine::WidgetEvent<> OnClickBegin;
    engine::WidgetEvent<> OnClickStay;
    engine::WidgetEvent<> OnClickLeft;

    /// A touch pressed this 2D or 3D button and has not left it.
    engine::Fresh<bool> isTapped{false};
    /// The pointer is down on this UI button.
    engine::Fresh<bool> isHeld{false};

    void OnTapped(Mobile::TouchData touch) override;
    void OnTapMove(Mobile::TouchData) override {}
    void OnTapStay(Mobile::TouchData touch) override;
    void OnTapEnd(Mobile::TouchData touch) override;
    void OnPinchBegin(Mobile::PinchData) override {}
    void OnPinchMove(Mobile::PinchData) override {}
    void OnPinchEnd(Mobile::PinchData) override {}

    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;

    /// Whether a ray from the main camera through the screen position hits this button first.
    bool RayHits(engine::Vector3 screenPosition) const;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    bool WorldKind() const { return CurtType != AvailableObjectTypes::UIObject; }
};

}  // namespace Tervane::Inputs::Button
