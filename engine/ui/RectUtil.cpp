/*
 * Converts between screen points and rect space by carrying a ray along z into the rect's local
 * space and cutting it with the plane z = 0. The containment test builds on that conversion, while
 * the bounds go the other way, from world corners to the screen.
 */
#include "engine/ui/RectUtil.h"
#include <cmath>
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectUtil::ScreenToLocal(const RectTransform* rect, Vector2 screenPoint, Vector2& local) {
    if (!rect) return false;
    Matrix4x4 toLocal = rect->worldToLocalMatrix();
    // The ray in local space: origin and direction.
    Vector3 o = toLocal.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0});
    Vector3 d = toLocal.MultiplyVector({0, 0, 1});
    if (std::fabs(d.z) < 1e-6f) {
        if (std::fabs(o.z) > 1e-4f) return false;
        local = {o.x, o.y};
        return true;
    }
    // Solves o.z + t * d.z = 0; t may be negative, so planes on both sides of the starting point
    // are met.
    float t = -o.z / d.z;
    local = {o.x + d.x * t, o.y + d.y * t};
    return true;
}

bool RectUtil::ContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 p;
    if (!ScreenToLocal(rect, screenPoint, p)) return false;
    Rect r = rect->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Rect RectUtil::ScreenBounds(const RectTransform* rect) {
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    Vector2 mn{c[0].x, c[0].y}, mx = mn;
    for (const Vector3& p : c) {
        mn = Vector2::Min(mn, {p.x, p.y});
        mx = Vector2::Max(mx, {p.x, p.y});
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

}  // namespace engine
