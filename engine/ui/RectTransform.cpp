/*
 * Turns anchors, pivot, sizeDelta and anchoredPosition into a local rect and a local position. The
 * setters store their value and go through Apply, which computes both and writes the position.
 * That write walks the subtree, where each child rect lays itself out against the new parent rect.
 * _applying keeps a rect from reacting to its own write, and the last written x and y reveal a
 * move from outside.
 */
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->_rect;
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // Anchors 0 and 1 with pivot 0.25 give 0.25; in a parent running from -100 to 100 that is the
    // point -50.
    Vector2 a = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return pr.min() + Vector2::Scale(pr.size(), a);
}

void RectTransform::Apply() {
    if (!entity()) return;
    Rect pr = parentRect();
    // For a parent 400 wide, anchors 0.25 and 0.75 and a sizeDelta of 20 give 220; with pivot 0.5
    // the rect then starts at -110.
    Vector2 size = Vector2::Scale(pr.size(), _anchorMax - _anchorMin) + _sizeDelta;
    Rect r(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
    Vector2 lp = AnchorReference(pr) + _anchoredPosition;
    Vector3 cur = localPosition();
    bool rectChanged = !Same(r, _rect);
    // Stored before the position is written, because children read it through parentRect during
    // that walk.
    _rect = r;
    if (!rectChanged && cur.x == lp.x && cur.y == lp.y) return;
    // Writing the position even when only the size changed walks the subtree, so every child
    // lays out against the new rect and every version bumps.
    _writtenX = lp.x;
    _writtenY = lp.y;
    _applying = true;
    WriteLocalPosition({lp.x, lp.y, cur.z});
    _applying = false;
}

void RectTransform::OnTransformChanged() {
    if (_applying) return;
    Vector3 lp = localPosition();
    bool movedFromOutside = lp.x != _writtenX || lp.y != _writtenY;
    // A move from outside is a direct write of the position, or the base transform keeping the
    // world place across a change of parent; either way the pivot is to stay there.
    if (movedFromOutside) {
        // The inverse of the sum in Apply, so the layout below lands on the place just written.
        _anchoredPosition = Vector2(lp.x, lp.y) - AnchorReference(parentRect());
        _writtenX = lp.x;
        _writtenY = lp.y;
    }
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (Same(v, _anchorMin)) return;
    _anchorMin = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (Same(v, _anchorMax)) return;
    _anchorMax = v;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (Same(min, _anchorMin) && Same(max, _anchorMax)) return;
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    if (Same(v, _pivot)) return;
    _pivot = v;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (Same(v, _anchoredPosition)) return;
    _anchoredPosition = v;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (Same(v, _sizeDelta)) return;
    _sizeDelta = v;
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {_anchoredPosition.x, _anchoredPosition.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 lp = localPosition();
    if (lp.z != v.z) {
        // Under the flag the z write is not taken for an outside move and starts no layout of this
        // rect.
        _applying = true;
        SetLocalPosition({lp.x, lp.y, v.z});
        _applying = false;
    }
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    _sizeDelta -= d;
    // Moving the pivot by this share holds the upper-right corner: with pivot 0.5 and d 10, the
    // size loses 10, the position gains 5, and offsetMax changes by 5 - 5 = 0.
    _anchoredPosition += Vector2::Scale(d, Vector2::one() - _pivot);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    _sizeDelta += d;
    _anchoredPosition += Vector2::Scale(d, _pivot);
    Apply();
}

void RectTransform::GetLocalCorners(Vector3 (&c)[4]) const {
    c[0] = {_rect.xMin(), _rect.yMin(), 0};
    c[1] = {_rect.xMin(), _rect.yMax(), 0};
    c[2] = {_rect.xMax(), _rect.yMax(), 0};
    c[3] = {_rect.xMax(), _rect.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&c)[4]) const {
    GetLocalCorners(c);
    Matrix4x4 m = localToWorldMatrix();
    for (Vector3& p : c) p = m.MultiplyPoint3x4(p);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sd = _sizeDelta;
    // Solves the size rule for sizeDelta: a size of 300 in a parent of 400 with anchors 0 and 1
    // needs -100.
    sd[i] = size - parentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    _anchorMin[i] = a;
    _anchorMax[i] = a;
    _sizeDelta[i] = size;
    // The position is that of the pivot, not of the edge. Right edge, inset 10, size 100 and pivot
    // 0.5 give -60, which leaves the rect's right side at -10.
    _anchoredPosition[i] = end ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    Apply();
}

void RectTransform::StretchToParent() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Apply();
}

}  // namespace engine
