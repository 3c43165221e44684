// A value between minValue and maxValue set by dragging along a track.
//
// - value is clamped to the range (and rounded with wholeNumbers); onValueChanged fires when it
//   changes, from a drag or from code (SetValueWithoutNotify is silent).
// - fillRect stretches from the start of its parent to the value (an Image of type Filled
//   gets its fillAmount set instead); handleRect sits at the value in its parent.
// - A press on the handle keeps the grip offset; a press elsewhere on the slider jumps there.
//   Dragging follows the pointer along the direction, with no drag threshold.
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    WidgetEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    /// Re-reads the range and places fill and handle.
    void Refresh();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnabled() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* clickRect() const;

    float _value = 0;
    Fresh<Vector2> _offset;
};

}  // namespace engine
