/*
 * Keeps a value from 0 to 1 and a handle size, and shows both by placing the handle's anchors
 * along one axis of its parent, the track. Track presses and drags are converted into a value for
 * SetValue. Set clamps, places the handle again and notifies only if the value as read has
 * changed.
 */
#include "engine/ui/Scrollbar.h"
#include <cmath>
#include "engine/ui/RectUtil.h"

namespace engine {

float Scrollbar::value() const {
    float v = _value;
    // Rounds on reading and leaves _value unrounded: with 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float before = value();
    _value = Mathf::Clamp01(v);
    float now = value();
    if (now == before) {
        UpdateVisuals();
        return;
    }
    UpdateVisuals();
    if (notify) onValueChanged.Raise(now);
}

void Scrollbar::SetSize(float s) {
    _size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

RectTransform* Scrollbar::container() const {
    return handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int a = axis();
    float steps = numberOfSteps > 1 ? static_cast<float>(numberOfSteps) : 0;
    float length = steps > 0 ? std::max(_size, 1.0f / steps) : _size;
    // The value covers only the track the handle leaves free: value 0.5 and length 0.2 give
    // anchors 0.4 and 0.6.
    float move = value() * (1 - length);
    Vector2 mn = handleRect->anchorMin(), mx = handleRect->anchorMax();
    if (reversed()) {
        mn[a] = 1 - move - length;
        mx[a] = 1 - move;
    } else {
        mn[a] = move;
        mx[a] = move + length;
    }
    handleRect->SetAnchors(mn, mx);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    RectTransform* c = container();
    if (!c || !handleRect || RectUtil::ContainsScreenPoint(handleRect.get(), e.position)) return;
    // A press on the track: one page towards the pointer.
    Vector2 local;
    if (!RectUtil::ScreenToLocal(handleRect.get(), e.position, local)) return;
    int a = axis();
    float side = local[a] < handleRect->rect().min()[a] ? -1.0f : 1.0f;
    if (reversed()) side = -side;
    // A page is one handle size, or 0.1 when the size is zero and a press would otherwise move
    // nothing.
    SetValue(_value + side * (_size > 0 ? _size : 0.1f));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    _dragging = false;
    if (!isActiveAndEnabled() || !IsInteractable() || !container() || !handleRect) return;
    _dragging = true;
    // Stays zero when the press was off the handle, which then centres on the pointer.
    _offset = {};
    Vector2 local;
    if (RectUtil::ContainsScreenPoint(handleRect.get(), e.pressPosition) &&
        RectUtil::ScreenToLocal(handleRect.get(), e.pressPosition, local))
        _offset = local - handleRect->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!_dragging || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* c = container();
    if (!c) return;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(c, e.position, local)) return;
    int a = axis();
    float track = c->rect().size()[a];
    float length = track * _size;
    float remaining = track - length;
    // A handle that fills the track cannot move, and the division below needs a positive length.
    if (remaining <= 0) return;
    // On a track of 200 with size 0.2 the handle is 40 long; a pointer 100 along it with no offset
    // gives 80, and 80 / 160 = 0.5.
    float handleStart = (local - _offset)[a] - c->rect().min()[a] - length * 0.5f;
    float t = Mathf::Clamp01(handleStart / remaining);
    SetValue(reversed() ? 1 - t : t);
}

}  // namespace engine
