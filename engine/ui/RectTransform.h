// The transform of every UI entity: a rectangle placed relative to its parent's rectangle.
//
// Rules (all sizes in the parent's local units):
// - Anchors are normalized points of the parent's rect: anchorMin is where the rect's lower-left
//   corner is pinned, anchorMax its upper-right. Equal anchors pin a point; apart, they stretch.
// - size = parentSize * (anchorMax - anchorMin) + sizeDelta.
// - The pivot is a normalized point of the rect itself; rotation and scale happen about it, and
//   rect() is relative to it: rect = (-pivot * size, size).
// - anchoredPosition is where the pivot sits relative to the anchor reference point, the point
//   lerp(anchorMin, anchorMax, pivot) of the parent's rect.
// - offsetMin / offsetMax are the rect's lower-left / upper-right corners relative to anchorMin /
//   anchorMax; setting them keeps the other corner where it is.
// - localPosition always follows the layout: x, y = anchor reference point + anchoredPosition
//   (z is left alone). When the parent's rect changes, every child rect moves and resizes with it
//   within the same call. Setting localPosition (or position) directly moves anchoredPosition.
// - A parent that is not a RectTransform counts as a rect of zero size at its origin.
// - Re-parenting keeps anchors, pivot, sizeDelta and anchoredPosition, so the rect lays out
//   against its new parent; when the base transform moved the local position to keep the world
//   place (SetParent with worldPositionStays on a different parent space), the anchoredPosition
//   takes that place instead.
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once, laying out once.
    void SetAnchors(Vector2 min, Vector2 max);
    /// Keeps anchoredPosition: the rect moves around its pivot point.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    /// anchoredPosition with localPosition's z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The rectangle in local space, relative to the pivot.
    Rect rect() const { return _rect; }
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    /// The same corners in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    /// Makes the rect that size along the axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Pins the rect to one edge of the parent (both anchors on that edge), inset from it and
    /// sized along that axis; what layout groups use.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Stretches over the whole parent rect (anchors 0..1, no offsets).
    void StretchToParent();

    /// The parent's rect (zero at its origin when the parent is not a rect).
    Rect parentRect() const;
    /// Lays out again from the parent's rect; the setters do it already.
    void ForceUpdateRectTransforms() { Apply(); }

protected:
    void OnTransformChanged() override;

private:
    Vector2 AnchorReference(const Rect& parent) const;
    void Apply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Rect _rect{-50, -50, 100, 100};
    // The local position this rect last wrote, to tell its own writes from outside ones.
    float _writtenX = 0, _writtenY = 0;
    Fresh<bool> _applying{false};
};

}  // namespace engine
