/*
 * Turns a pointer position into a clamped pair of 0..1 values, stores it and anchors the handle at
 * that point.
 */
#include "engine/ui/ColorSquare.h"
#include "engine/ui/RectUtil.h"

namespace engine {

void ColorSquare::Set(Vector2 v, bool notify) {
    v = {Mathf::Clamp01(v.x), Mathf::Clamp01(v.y)};
    // Moves the handle before the test for an unchanged value, so a handle assigned later is still
    // placed when the same value is set again.
    if (handle) handle->SetAnchors(v, v);
    if (v.x == _value.x && v.y == _value.y) return;
    _value = v;
    if (notify) onValueChanged.Raise(v);
}

void ColorSquare::FromPointer(const PointerEventData& e) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rt || !RectUtil::ScreenToLocal(rt, e.position, local)) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // With rect x = -100 and width 200, a local x of 50 gives 150 / 200 = 0.75.
    SetValue({(local.x - r.x) / r.width, (local.y - r.y) / r.height});
}

}  // namespace engine
