// coloring/color_by_number/ClickHandler.h
//
// The click base of the tap objects of color by number and copy and color. A press raises OnClick
// exactly once, in the first frame step after it, unless the pointer was released before that
// step; holding the press raises no more. The drag events are declared for the content and never
// raised.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace CopyandColor::Scripts {

class ClickHandler : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event<engine::Entity*, engine::Vector3> OnBeginDrag;
    engine::Event<engine::Entity*, engine::Vector3> OnDrag;
    engine::Event<engine::Entity*, engine::Vector3> OnCompleteDrag;
    /// The own entity, once per press.
    engine::Event<engine::Entity*> OnClick;

    static inline float Delay = 0;

    bool IsStatic() const { return isStatic; }
    void IsStatic(bool value) { isStatic = value; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    /// The own position on screen as of the last frame step.
    engine::Vector3 ScreenPoint() const { return screenPoint; }
    bool Touched() const { return _objTouched; }

protected:
    void OnFrame() override;

private:
    engine::Fresh<bool> _objTouched{false};
    engine::Fresh<bool> _check{false};
    engine::Fresh<bool> _dragStatus{false};
    engine::Vector3 _originalPos{};
    engine::Vector3 screenPoint{};
    bool isStatic = false;
};

}  // namespace CopyandColor::Scripts
