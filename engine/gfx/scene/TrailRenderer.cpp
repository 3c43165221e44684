#include "engine/gfx/scene/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/LineGeometry.h"
#include "engine/gfx/scene/Signature.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() : colorGradient(Gradient::FromTo(Color::white(), Color::white())) {
    sharedMaterials.push_back(SpriteRenderer::defaultMaterial());
}

// A copy starts a trail of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o), time(o.time), minVertexDistance(o.minVertexDistance), startWidth(o.startWidth),
      endWidth(o.endWidth), widthMultiplier(o.widthMultiplier), numCapVertices(o.numCapVertices),
      colorGradient(o.colorGradient), emitting(o.emitting) {}

void TrailRenderer::Clear() {
    _points.clear();
    ++_version;
}

void TrailRenderer::OnEnabled() { Clear(); }

void TrailRenderer::OnLateFrame() {
    const float now = Time::time;
    size_t before = _points.size();
    while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
    if (_points.size() != before) ++_version;
    if (!emitting) return;
    Vector3 p = transform()->position();
    if (_points.empty() || (p - _points.back().position).magnitude() >= minVertexDistance) {
        _points.push_back({p, now});
        ++_version;
    }
}

std::vector<Vector3> TrailRenderer::Polyline() const {
    // Newest first, with the transform itself as the head while emitting.
    std::vector<Vector3> pts;
    pts.reserve(_points.size() + 1);
    if (emitting) pts.push_back(transform()->position());
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) pts.push_back(it->position);
    return pts;
}

Bounds TrailRenderer::bounds() const {
    std::vector<Vector3> pts = Polyline();
    if (pts.empty()) return Renderer::bounds();
    Bounds b(pts.front(), Vector3::zero());
    for (const Vector3& p : pts) b.Encapsulate(p);
    return b;
}

void TrailRenderer::Collect(DrawList& out, const CameraView& view) const {
    LineStyle style;
    const float w0 = startWidth * widthMultiplier, w1 = endWidth * widthMultiplier;
    style.width = [w0, w1](float t) { return w0 + (w1 - w0) * t; };
    const Gradient& g = colorGradient;
    style.color = [&g](float t) { return g.Evaluate(t); };
    style.capVertices = numCapVertices;
    GeometryRange range = BuildLine(out, Polyline(), style, view);
    if (range.indexCount == 0) return;
    Vector3 centre = bounds().center;
    for (const MaterialPtr& m : sharedMaterials) {
        if (!m) continue;
        DrawItem& it = out.AddItem(*this, range, m.get());
        it.sortPoint = centre;
    }
}

void TrailRenderer::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    s.Add(_version);
    s.Add(emitting);
    s.Add(startWidth);
    s.Add(endWidth);
    s.Add(widthMultiplier);
    s.Add(numCapVertices);
    for (const auto& k : colorGradient.colorKeys()) { s.Add(k.color); s.Add(k.time); }
    for (const auto& k : colorGradient.alphaKeys()) { s.Add(k.alpha); s.Add(k.time); }
}

}  // namespace engine
