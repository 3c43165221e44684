// A view onto content larger than itself, moved by dragging, the wheel and code.
//
// - The content (usually a child of the viewport) moves by its anchoredPosition, along the axes
//   that are on. Its bounds are taken in the viewport's space; content smaller than the
//   viewport counts as the viewport's size, placed by the content's pivot.
// - movementType: Unrestricted lets it go anywhere; Clamped keeps the viewport inside the
//   content; Elastic lets a drag pull past the edge with growing resistance and springs back
//   (a smooth damp of elasticity seconds) when let go.
// - Inertia: after a drag the content keeps the drag's velocity, multiplied by decelerationRate
//   every second, until it drops under 1 unit per second. All of it runs in unscaled time in
//   OnLateFrame.
// - normalizedPosition: 0 shows the left / bottom end of the content, 1 the right / top end;
//   setting it moves the content at once and stops its motion on that axis.
// - onValueChanged(normalizedPosition) fires in the frame the content's position or either
//   bounds changed.
// - Scrollbars follow the view (value and size) and move it when dragged.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    /// Null: this entity's rect.
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    WidgetEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetAxisNormalized(v, 1); }

    RectTransform* viewRect() const;
    /// The content's and the viewport's bounds as the view sees them now.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    /// How far a drag past the edge by overStretching moves the content in a view of viewSize.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetAxisNormalized(float v, int axis);
    float AxisNormalized(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    /// Listens to the scrollbars set now (they may be set after the view was enabled).
    void HookScrollbars();

    mutable Fresh<Rect> _viewBounds, _contentBounds;
    Fresh<Vector2> _velocity;
    Fresh<bool> _dragging{false};
    Fresh<bool> _scrolling{false};
    Fresh<Vector2> _pointerStartLocal, _contentStartPosition;
    Fresh<Vector2> _prevPosition;
    Fresh<Rect> _prevViewBounds, _prevContentBounds;
    Fresh<bool> _hasPrev{false};
    Fresh<Subscription> _hBar, _vBar;
    Fresh<Ref<Scrollbar>> _hookedH, _hookedV;
};

}  // namespace engine
