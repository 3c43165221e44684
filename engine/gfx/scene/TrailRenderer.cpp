/*
 * Keeps a queue of past positions, oldest at the front, and draws it as a tapered line. The
 * late-frame hook expires points at the front and appends new ones at the back, while bounds and
 * drawing rebuild the same polyline from the queue. A version counter steps when the queue
 * changes, so the signature reflects the points without adding them one by one.
 */
#include "engine/gfx/scene/TrailRenderer.h"

#include <algorithm>
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/LineGeometry.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() : colorGradient(Gradient::FromTo(Color::white(), Color::white())) {
    sharedMaterials.push_back(SpriteRenderer::defaultMaterial());
}

void TrailRenderer::Clear() {
    _points.clear();
    ++_version;
}

void TrailRenderer::OnEnabled() { Clear(); }

void TrailRenderer::OnLateFrame() {
    const float now = Time::time;
    // Expiry comes before the emitting test, so a trail that has stopped emitting still shrinks
    // away.
    size_t before = _points.size();
    while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
    if (_points.size() != before) ++_version;
    if (!emitting) return;
    Vector3 p = transform()->position();
    // An empty queue takes a point whatever the distance, and back() is not read from an empty
    // deque.
    if (_points.empty() || (p - _points.back().position).magnitude() >= minVertexDistance) {
        _points.push_back({p, now});
        ++_version;
    }
}

std::vector<Vector3> TrailRenderer::Polyline() const {
    // Newest first, with the transform itself as the head while emitting.
    std::vector<Vector3> pts;
    pts.reserve(_points.size() + 1);
    // The live position closes the gap of up to minVertexDistance between the newest stored point
    // and the transform.
    if (emitting) pts.push_back(transform()->position());
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) pts.push_back(it->position);
    return pts;
}

Bounds TrailRenderer::bounds() const { return LineBounds(*this, Polyline(), 0.5f * std::max(startWidth, endWidth) * widthMultiplier); }

void TrailRenderer::Collect(DrawList& out, const CameraView& view) const {
    CollectLine(out, *this, Polyline(),
                TaperedStyle(startWidth * widthMultiplier, endWidth * widthMultiplier, colorGradient, numCapVertices,
                             false),
                view);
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
