// A handle that slides along a track: value 0..1 is the handle's place, size 0..1 its length as
// a share of the track (a scroll view sets both).
//
// - numberOfSteps > 1 snaps the value to that many evenly spaced stops.
// - onValueChanged fires when the value changes, from a drag or from code.
// - Dragging the handle moves it with the pointer; a press on the track beside the handle moves
//   the value one handle-length towards the press.
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    WidgetEvent<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return _size; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnabled() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* container() const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float _value = 0;
    float _size = 0.2f;
    Fresh<Vector2> _offset;
    Fresh<bool> _dragging{false};
};

}  // namespace engine
