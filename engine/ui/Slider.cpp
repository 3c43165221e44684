/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a 0..1 place on the track, then a value, and ends in Set, which stores, redraws
 * and notifies. The range fields are public and plain, so after changing them Refresh has to be
 * called to bring value and visuals in line.
 */
#include "engine/ui/Slider.h"
#include <cmath>
#include "engine/ui/Image.h"
#include "engine/ui/RectUtil.h"

namespace engine {

float Slider::Clamp(float v) const {
    // Sorting the ends allows a range that runs downwards: with minValue 10 and maxValue 0, the
    // value 2 is kept and normalizes to 0.8.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, _value);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    float nv = Clamp(v);
    // Compared after clamping and rounding, so with wholeNumbers a drag from 3 to 3.2 raises
    // nothing.
    bool changed = _value != nv;
    _value = nv;
    // Runs even for an unchanged value, because the range or direction may have changed, and
    // before the event, so listeners see the finished state.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(nv);
}

void Slider::Refresh() { Set(_value, true); }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (fillRect) {
        Image* img = fillRect->GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else {
            Vector2 mn = fillRect->anchorMin(), mx = fillRect->anchorMax();
            mn[a] = 0;
            mx[a] = 1;
            // Reversed, the fill grows from the far end: n = 0.25 spans anchors 0.75 to 1.
            if (reversed()) mn[a] = 1 - n;
            else mx[a] = n;
            fillRect->SetAnchors(mn, mx);
        }
    }
    if (handleRect) {
        Vector2 mn = handleRect->anchorMin(), mx = handleRect->anchorMax();
        mn[a] = mx[a] = reversed() ? 1 - n : n;
        handleRect->SetAnchors(mn, mx);
    }
}

RectTransform* Slider::clickRect() const {
    if (handleRect && handleRect->parent()) return dynamic_cast<RectTransform*>(handleRect->parent());
    if (fillRect && fillRect->parent()) return dynamic_cast<RectTransform*>(fillRect->parent());
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* r = clickRect();
    int a = axis();
    if (!r || r->rect().size()[a] <= 0) return;
    Vector2 local;
    if (!RectUtil::ScreenToLocal(r, e.position, local)) return;
    local -= r->rect().position();
    // On a track 200 long, a pointer 60 from its start with a grip offset of 10 gives (60 - 10) /
    // 200 = 0.25.
    float t = Mathf::Clamp01((local - _offset)[a] / r->rect().size()[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(e);
    // Cleared on each press, or the grip of an earlier drag would shift a jump to the pointer.
    _offset = {};
    Vector2 local;
    if (handleRect && RectUtil::ContainsScreenPoint(handleRect.get(), e.position) &&
        RectUtil::ScreenToLocal(handleRect.get(), e.position, local)) {
        _offset = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

}  // namespace engine
