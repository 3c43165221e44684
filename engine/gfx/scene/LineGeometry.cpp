/*
 * Turns a list of points into a flat strip of triangles facing the camera, with mitred corners and
 * optional round caps. CollectLine has BuildLine add the geometry to the draw list, then queues
 * one item per material over that same range. The shape depends on the view, so geometry built for
 * one camera does not suit another.
 */
#include "engine/gfx/scene/LineGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Perpendicular to the segment within the plane facing the camera.
Vector3 Side(Vector3 a, Vector3 b, const CameraView& view) {
    Vector3 dir = b - a;
    Vector3 s = Vector3::Cross(view.ViewDirection((a + b) * 0.5f), dir);
    float m = s.magnitude();
    // A segment pointing straight at the camera gives a cross product near zero and so no sideways
    // direction; the camera's up stands in.
    return m > 1e-9f ? s / m : view.up;
}

void Cap(DrawList& out, Vector3 centre, Vector3 side, Vector3 outward, float half, Color32 c, int n, int left,
         int right) {
    // A fan of n points on the half circle from the left edge round to the right edge.
    int centreIndex = out.Vertex(centre, {0.5f, 0.5f}, c);
    int prev = left;
    for (int k = 1; k <= n; ++k) {
        // The edges at angles 0 and pi already have vertices, so n points make n + 1 steps: n = 3
        // gives 45, 90 and 135 degrees.
        float a = Mathf::PI * static_cast<float>(k) / static_cast<float>(n + 1);
        Vector3 p = centre + (side * std::cos(a) + outward * std::sin(a)) * half;
        int idx = out.Vertex(p, {0.5f, 0.5f}, c);
        out.Triangle(centreIndex, prev, idx);
        prev = idx;
    }
    out.Triangle(centreIndex, prev, right);
}

}  // namespace

GeometryRange BuildLine(DrawList& out, const std::vector<Vector3>& input, const LineStyle& style,
                        const CameraView& view) {
    out.BeginGeometry();
    std::vector<Vector3> pts;
    // Points within about 1e-6 of the last kept one are dropped, since a segment without length
    // has no direction.
    for (const Vector3& p : input)
        if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(p);
    bool loop = style.loop && pts.size() > 2;
    // The closing point gets vertices of its own, because t is 1 there and 0 at the start.
    if (loop) pts.push_back(pts.front());
    const int n = static_cast<int>(pts.size());
    if (n < 2) return out.EndGeometry();

    std::vector<float> along(n, 0.0f);
    for (int i = 1; i < n; ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).magnitude();
    const float total = std::max(along.back(), 1e-9f);

    std::vector<Vector3> sides(n - 1);
    for (int i = 0; i + 1 < n; ++i) sides[i] = Side(pts[i], pts[i + 1], view);

    std::vector<int> left(n), right(n);
    for (int i = 0; i < n; ++i) {
        float t = along[i] / total;
        float half = std::max(0.0f, style.width(t)) * 0.5f;
        Color32 c(style.color(t));
        Vector3 s;
        float scale = 1.0f;
        bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
        Vector3 sp = i > 0 ? sides[i - 1] : sides[n - 2];
        Vector3 sn = i + 1 < n ? sides[i] : sides[0];
        if (hasPrev && hasNext) {
            s = (sp + sn).normalized();
            // Where the line doubles back, the two sides cancel out and the next segment's side is
            // used. At a right angle s lies 45 degrees from sn, so the scale below is 1 / 0.707 =
            // 1.41.
            if (s.sqrMagnitude() < 0.5f) s = sn;
            // Mitre: keep the edges parallel to both segments, up to twice the width at sharp turns.
            scale = 1.0f / std::max(Vector3::Dot(s, sn), 0.5f);
        } else {
            s = i > 0 ? sp : sn;
        }
        left[i] = out.Vertex(pts[i] + s * (half * scale), {t, 1}, c);
        right[i] = out.Vertex(pts[i] - s * (half * scale), {t, 0}, c);
    }
    for (int i = 0; i + 1 < n; ++i) out.Quad(right[i], right[i + 1], left[i + 1], left[i]);

    if (style.capVertices > 0 && !loop) {
        Vector3 s0 = sides.front(), s1 = sides.back();
        Vector3 d0 = (pts[0] - pts[1]).normalized(), d1 = (pts[n - 1] - pts[n - 2]).normalized();
        float h0 = std::max(0.0f, style.width(0)) * 0.5f, h1 = std::max(0.0f, style.width(1)) * 0.5f;
        Cap(out, pts[0], s0, d0, h0, Color32(style.color(0)), style.capVertices, left[0], right[0]);
        // Side and edge vertices are both swapped at the far end, which gives its fan the same
        // winding as the first.
        Cap(out, pts[n - 1], -s1, d1, h1, Color32(style.color(1)), style.capVertices, right[n - 1], left[n - 1]);
    }
    return out.EndGeometry();
}

LineStyle TaperedStyle(float startWidth, float endWidth, const Gradient& colors, int capVertices, bool loop) {
    LineStyle style;
    style.width = [startWidth, endWidth](float t) { return startWidth + (endWidth - startWidth) * t; };
    // The gradient is held by reference, so it must outlive the style.
    style.color = [&colors](float t) { return colors.Evaluate(t); };
    style.capVertices = capVertices;
    style.loop = loop;
    return style;
}

void CollectLine(DrawList& out, const Renderer& owner, const std::vector<Vector3>& points, const LineStyle& style,
                 const CameraView& view) {
    GeometryRange range = BuildLine(out, points, style, view);
    if (range.indexCount == 0) return;
    Vector3 centre = owner.bounds().center;
    for (const MaterialPtr& m : owner.sharedMaterials) {
        if (!m) continue;
        DrawItem& it = out.AddItem(owner, range, m.get());
        it.sortPoint = centre;
    }
}

Bounds LineBounds(const Renderer& owner, const std::vector<Vector3>& points, float halfWidth) {
    // The qualified call reaches Renderer's own bounds() even from a class that overrides it, so
    // an override built on this function does not call itself here.
    if (points.empty()) return owner.Renderer::bounds();
    Bounds b(points.front(), Vector3::zero());
    for (const Vector3& p : points) b.Encapsulate(p);
    // The strip reaches half its widest width past its points, caps included, whichever way it faces.
    b.extents = b.extents + Vector3::one() * std::fabs(halfWidth);
    return b;
}

}  // namespace engine
