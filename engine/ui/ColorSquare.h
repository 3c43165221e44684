// A two-way picker area: pressing or dragging on it sets a value 0..1 on each axis (x left to
// right, y bottom to top) and moves the handle there. onValueChanged fires when it changes.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class ColorSquare : public Behaviour,
                    public IPointerDownHandler,
                    public IDragHandler,
                    public IInitializePotentialDragHandler {
public:
    ColorSquare() = default;

    Ref<RectTransform> handle;
    WidgetEvent<Vector2> onValueChanged;

    Vector2 value() const { return _value; }
    void SetValue(Vector2 v) { Set(v, true); }
    void SetValueWithoutNotify(Vector2 v) { Set(v, false); }

    void OnPointerDown(PointerEventData& e) override { FromPointer(e); }
    void OnDrag(PointerEventData& e) override { FromPointer(e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(Vector2 v, bool notify);
    void FromPointer(const PointerEventData& e);

    Vector2 _value;
};

}  // namespace engine
