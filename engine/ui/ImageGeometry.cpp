/*
 * Computes positions and uvs for the image types and appends them to a UiMesh, keeping no state
 * between calls. Aspect is handled either by shrinking the rect or by cropping the uv. A 9-slice
 * runs from FitBorders to SliceRects, whose two sets of four coordinates per axis feed both Sliced
 * for drawing and SlicedUv for looking up a point. The fills cut position and uv by the same
 * share, so the sprite is uncovered rather than squeezed.
 */
#include "engine/ui/ImageGeometry.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/core/Mathf.h"

namespace engine {
namespace {

Vector2 Lerp2(const Rect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// Where a ray from the centre of the square [-1, 1]^2 at angle a leaves it.
Vector2 SquareBoundary(float a) {
    Vector2 d(std::cos(a), std::sin(a));
    // Dividing by the larger component puts that one on the edge at 1 or -1: at 45 degrees both
    // are about 0.707, which gives the corner (1, 1). Sine and cosine are never both 0, so k is
    // above 0.
    float k = std::max(std::fabs(d.x), std::fabs(d.y));
    return {d.x / k, d.y / k};
}

bool Segment(const float (&edges)[4], const float (&uvs)[4], float p, float& out) {
    if (p < edges[0] || p > edges[3]) return false;
    for (int i = 0; i < 3; ++i) {
        if (p <= edges[i + 1] || i == 2) {
            float w = edges[i + 1] - edges[i];
            // A slice of no width, as when a border is 0, yields its starting uv instead of a
            // division by 0.
            float t = w > 0 ? (p - edges[i]) / w : 0;
            out = uvs[i] + (uvs[i + 1] - uvs[i]) * t;
            return true;
        }
    }
    return false;
}

}  // namespace

Rect ImageGeometry::PreserveAspect(Rect r, Vector2 pivot, Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float contentRatio = size.x / size.y, rectRatio = r.width / r.height;
    if (contentRatio > rectRatio) {
        // Content wider than the rect keeps the full width. A 200 by 100 sprite in a 100 by 100
        // rect gets height 50, and a pivot of 0.5 moves it up by 25.
        float h = r.width / contentRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * contentRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect ImageGeometry::CoverUv(Rect uv, Vector2 pivot, Vector2 rectSize, Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || rectSize.x <= 0 || rectSize.y <= 0) return uv;
    float contentRatio = size.x / size.y, rectRatio = rectSize.x / rectSize.y;
    if (contentRatio > rectRatio) {
        // The counterpart of PreserveAspect: the wider content loses width. A 200 by 100 sprite
        // over a square rect keeps 0.5 of its uv, from 0.25 to 0.75 with a centred pivot.
        float keep = rectRatio / contentRatio;
        uv.x += uv.width * (1 - keep) * pivot.x;
        uv.width *= keep;
    } else {
        float keep = contentRatio / rectRatio;
        uv.y += uv.height * (1 - keep) * pivot.y;
        uv.height *= keep;
    }
    return uv;
}

Vector4 ImageGeometry::FitBorders(Vector4 b, Vector2 size) {
    float w = b.x + b.z, h = b.y + b.w;
    if (w > size.x && w > 0) {
        // Both borders shrink by one factor, which keeps their proportion. Borders of 30 and 30 in
        // a width of 40 become 20 and 20, leaving a middle of no width that Sliced skips.
        float k = std::max(size.x, 0.0f) / w;
        b.x *= k;
        b.z *= k;
    }
    if (h > size.y && h > 0) {
        float k = std::max(size.y, 0.0f) / h;
        b.y *= k;
        b.w *= k;
    }
    return b;
}

void ImageGeometry::SliceRects(const Rect& r, Vector4 b, const Rect& outer, const Rect& inner, Slices& p,
                               Slices& uv) {
    p = {{r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()}, {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()}};
    uv = {{outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()},
          {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()}};
}

void ImageGeometry::Sliced(UiMesh& mesh, const Slices& p, const Slices& uv, bool fillCenter, Color32 c) {
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            Rect pos = Rect::MinMaxRect(p.x[i], p.y[j], p.x[i + 1], p.y[j + 1]);
            if (pos.width <= 0 || pos.height <= 0) continue;
            mesh.AddQuad(pos, Rect::MinMaxRect(uv.x[i], uv.y[j], uv.x[i + 1], uv.y[j + 1]), c);
        }
}

void ImageGeometry::FilledLinear(UiMesh& mesh, const Rect& r, const Rect& uv, bool vertical, bool fromEnd,
                                 float amount, Color32 c) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    Rect p = r, t = uv;
    if (!vertical) {
        p.width = r.width * amount;
        t.width = uv.width * amount;
        if (fromEnd) {
            p.x = r.xMax() - p.width;
            t.x = uv.xMax() - t.width;
        }
    } else {
        p.height = r.height * amount;
        t.height = uv.height * amount;
        if (fromEnd) {
            p.y = r.yMax() - p.height;
            t.y = uv.yMax() - t.height;
        }
    }
    mesh.AddQuad(p, t, c);
}

void ImageGeometry::FilledRadial(UiMesh& mesh, const Rect& r, const Rect& uv, int origin, bool clockwise,
                                 float amount, Color32 c) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    // A full turn needs no fan, and the plain quad saves the extra vertices.
    if (amount >= 1) {
        mesh.AddQuad(r, uv, c);
        return;
    }
    constexpr float Turn = 2 * Mathf::PI;
    static constexpr float StartDegrees[4] = {270, 0, 90, 180};
    // The double modulo keeps the index within 0 to 3 for negative origins too: -1 becomes 3.
    float a0 = StartDegrees[((origin % 4) + 4) % 4] * Mathf::Deg2Rad;
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * Turn;

    // The square's outline from the start ray to the end ray: corners in between, in order.
    std::vector<std::pair<float, Vector2>> path;
    path.push_back({0.0f, SquareBoundary(a0)});
    for (int k = 0; k < 4; ++k) {
        float corner = (45.0f + 90.0f * static_cast<float>(k)) * Mathf::Deg2Rad;
        // The angle travelled from the start ray to this corner, in the turning direction. Two
        // turns are added because fmod keeps the sign of its input. From the bottom (270)
        // clockwise, the corner at 225 is 45 degrees away, so a quarter fill passes it and ends at
        // 90.
        float off = std::fmod((corner - a0) * dir + 2 * Turn, Turn);
        if (off > 0 && off < sweep) path.push_back({off, SquareBoundary(corner)});
    }
    // The corners were collected in fixed angle order, not in the order of the sweep. The start
    // point stays first, and the end point is added after the sort.
    std::sort(path.begin() + 1, path.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    path.push_back({sweep, SquareBoundary(a0 + dir * sweep)});

    auto vertex = [&](Vector2 s) {
        Vector2 t((s.x + 1) * 0.5f, (s.y + 1) * 0.5f);
        return mesh.AddVertex(Lerp2(r, t), Lerp2(uv, t), c);
    };
    int centre = vertex({0, 0});
    int prev = vertex(path[0].second);
    // A fan around the centre: neighbouring triangles share an outline vertex, and the corners in
    // the path keep the outer edge on the rect's border.
    for (size_t i = 1; i < path.size(); ++i) {
        int cur = vertex(path[i].second);
        mesh.AddTriangle(centre, prev, cur);
        prev = cur;
    }
}

// The x result may already be written when y fails, so out counts only when this returns true.
bool ImageGeometry::SlicedUv(const Slices& p, const Slices& uv, Vector2 point, Vector2& out) {
    return Segment(p.x, uv.x, point.x, out.x) && Segment(p.y, uv.y, point.y, out.y);
}

}  // namespace engine
