/*
 * Moves a content rect under a view by drag, wheel, scrollbar and inertia, with the limits worked
 * out in the view's local space. The input handlers refresh the cached bounds, get a correction
 * from CalculateOffset and write the content's position. OnLateFrame then runs spring and inertia,
 * takes the velocity from a drag, and compares with the last recorded state to update the
 * scrollbars and raise onValueChanged. CalculateOffset reads the cached bounds as they are, so
 * UpdateBounds has to run before it.
 */
#include "engine/ui/ScrollRect.h"
#include <cmath>
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectUtil.h"

namespace engine {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return dynamic_cast<RectTransform*>(transform());
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly towards viewSize and keeps the sign of over: 100 past the edge of a
    // view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The check above keeps an empty view from
    // dividing by zero.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    _viewBounds = view ? view->rect() : Rect();
    if (!content || !view) {
        _contentBounds = {};
        return;
    }
    Vector3 c[4];
    content->GetWorldCorners(c);
    // All four corners go through the view's space, so a rotated or scaled content is measured by
    // the box around it.
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    for (Vector3& p : c) {
        Vector3 l = toView.MultiplyPoint3x4(p);
        mn = Vector2::Min(mn, {l.x, l.y});
        mx = Vector2::Max(mx, {l.x, l.y});
    }
    Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
    Vector2 excess = _viewBounds.size() - size;
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Widens small content to the view's size while its pivot stays put. Content from 0 to
            // 100 with pivot 0 in a view of 200 has an excess of 100, so the centre goes from 50
            // to 100 and the bounds become 0 to 200.
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = _viewBounds.size()[a];
        }
    _contentBounds = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Rect ScrollRect::contentBounds() const {
    UpdateBounds();
    return _contentBounds;
}

Rect ScrollRect::viewBounds() const {
    UpdateBounds();
    return _viewBounds;
}

// Returns the correction to add after a proposed move by delta, zero on an axis that is off or
// still covers the view. With a view from 0 to 200 and content from 0 to 500, a delta of 30
// uncovers the left edge and gives -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = _contentBounds.min(), mx = _contentBounds.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > _viewBounds.xMin()) offset.x = _viewBounds.xMin() - mn.x;
        else if (mx.x < _viewBounds.xMax()) offset.x = _viewBounds.xMax() - mx.x;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < _viewBounds.yMax()) offset.y = _viewBounds.yMax() - mx.y;
        else if (mn.y > _viewBounds.yMin()) offset.y = _viewBounds.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    Vector2 cur = content->anchoredPosition();
    // An axis that is off keeps its present position, whatever the caller worked out for it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p.x != cur.x || p.y != cur.y) {
        content->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

float ScrollRect::AxisNormalized(int a) const {
    UpdateBounds();
    float cs = _contentBounds.size()[a], vs = _viewBounds.size()[a];
    // With nothing hidden there is no range to divide by, so the result is just one of the two
    // ends.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return _viewBounds.min()[a] > _contentBounds.min()[a] ? 1.0f : 0.0f;
    // Content 500 wide starting at -150 under a view from 0 to 200 gives 150 / 300 = 0.5.
    return (_viewBounds.min()[a] - _contentBounds.min()[a]) / (cs - vs);
}

float ScrollRect::horizontalNormalizedPosition() const { return AxisNormalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return AxisNormalized(1); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetAxisNormalized(p.x, 0);
    SetAxisNormalized(p.y, 1);
}

void ScrollRect::SetAxisNormalized(float v, int a) {
    if (!content) return;
    // A pending layout could still change the content's size, and the hidden length below depends
    // on it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
    UpdateBounds();
    float hidden = _contentBounds.size()[a] - _viewBounds.size()[a];
    float minPos = _viewBounds.min()[a] - v * hidden;
    Vector3 lp = content->localPosition();
    // Shifts the content by the gap between the wanted and the present minimum. For v 0.5, content
    // of 500 and a view from 0 to 200, the wanted minimum is -150.
    float target = lp[a] + minPos - _contentBounds.min()[a];
    // Differences up to 0.01 are ignored, which also leaves the velocity on this axis alone.
    if (std::fabs(lp[a] - target) > 0.01f) {
        lp[a] = target;
        content->SetLocalPosition(lp);
        _velocity[a] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (horizontalScrollbar) {
        float cs = _contentBounds.width;
        // The handle shows the visible share and shrinks while the content is pulled past an edge:
        // a view of 200 over content of 500 gives 0.4, and 0.3 when pulled 50 too far.
        horizontalScrollbar->SetSize(cs > 0 ? Mathf::Clamp01((_viewBounds.width - std::fabs(offset.x)) / cs) : 1);
        // Set without notifying, since the bar's listener would otherwise move the content in
        // turn.
        horizontalScrollbar->SetValueWithoutNotify(AxisNormalized(0));
    }
    if (verticalScrollbar) {
        float cs = _contentBounds.height;
        verticalScrollbar->SetSize(cs > 0 ? Mathf::Clamp01((_viewBounds.height - std::fabs(offset.y)) / cs) : 1);
        verticalScrollbar->SetValueWithoutNotify(AxisNormalized(1));
    }
}

void ScrollRect::UpdatePrevData() {
    _prevPosition = content ? content->anchoredPosition() : Vector2();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrev = true;
}

void ScrollRect::HookScrollbars() {
    if (_hookedH != horizontalScrollbar) {
        _hasPrev = false;  // a new bar learns where the view is
        _hBar.Remove();
        _hookedH = horizontalScrollbar;
        if (horizontalScrollbar)
            _hBar = horizontalScrollbar->onValueChanged.Add([this](float v) { SetHorizontalNormalizedPosition(v); });
    }
    if (_hookedV != verticalScrollbar) {
        _hasPrev = false;
        _vBar.Remove();
        _hookedV = verticalScrollbar;
        if (verticalScrollbar)
            _vBar = verticalScrollbar->onValueChanged.Add([this](float v) { SetVerticalNormalizedPosition(v); });
    }
}

void ScrollRect::OnEnabled() {
    HookScrollbars();
    // Makes the next late frame record the state without raising onValueChanged.
    _hasPrev = false;
}

void ScrollRect::OnDisabled() {
    _hBar.Remove();
    _vBar.Remove();
    // Forgetting the hooked bars lets HookScrollbars subscribe again when the view is next
    // enabled.
    _hookedH = nullptr;
    _hookedV = nullptr;
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    _pointerStartLocal = {};
    RectUtil::ScreenToLocal(viewRect(), e.position, _pointerStartLocal);
    // OnDrag measures from this start and not from the previous event, so resistance and clamping
    // do not add up over a drag.
    _contentStartPosition = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(viewRect(), e.position, local)) return;
    UpdateBounds();
    Vector2 p = _contentStartPosition + (local - _pointerStartLocal);
    Vector2 offset = CalculateOffset(p - content->anchoredPosition());
    // Puts the content exactly at the edge; the elastic case below then lets part of the excess
    // back. In a view of 100, a pull of 100 past the left edge has offset -100 and ends about 35.5
    // past it.
    p += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) p.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) p.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(p);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 d = e.scrollDelta;
    // The wheel turned away is positive; the content then moves down to show what is above.
    d.y = -d.y;
    if (vertical && !horizontal) {
        // With a single axis on, the stronger wheel component drives it, so a vertical wheel can
        // also scroll a horizontal view.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    _scrolling = true;
    Vector2 p = content->anchoredPosition() + d * scrollSensitivity;
    // Only Clamped is corrected here; an elastic view may overshoot and is pulled back in
    // OnLateFrame.
    if (movementType == MovementType::Clamped) p += CalculateOffset(p - content->anchoredPosition());
    SetContentAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::OnLateFrame() {
    HookScrollbars();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !_dragging && (offset != Vector2() || _velocity != Vector2())) {
        Vector2 p = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                // A wheel event since the last late frame triples the smoothing time, so the
                // spring resists the wheel less.
                float smooth = _scrolling ? elasticity * 3 : elasticity;
                p[a] = Mathf::SmoothDamp(content->anchoredPosition()[a], content->anchoredPosition()[a] + offset[a],
                                         speed, smooth, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[a] = speed;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at the rate 0.135, half
                // a second takes a velocity of 100 to about 36.7.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1) _velocity[a] = 0;
                p[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(p - content->anchoredPosition());
            p += offset;
        }
        SetContentAnchoredPosition(p);
    }
    if (_dragging && inertia && dt > 0) {
        // Uses the distance really moved, after clamping and resistance. The blend evens out
        // jumps: a frame of 0.02 seconds goes a fifth of the way to the new value.
        Vector2 v = (content->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, v, dt * 10);
    }
    if (!_hasPrev) {
        // The first frame only learns where things are.
        UpdateScrollbars(offset);
        UpdatePrevData();
    } else if (!SameRect(_viewBounds, _prevViewBounds) || !SameRect(_contentBounds, _prevContentBounds) ||
               content->anchoredPosition() != _prevPosition) {
        UpdateScrollbars(offset);
        // The state is recorded after the listeners ran, so a move they make through
        // SetNormalizedPosition counts as seen.
        onValueChanged.Raise(normalizedPosition());
        UpdatePrevData();
    }
    _scrolling = false;
}

}  // namespace engine
