/*
 * Turns a stored list of points into a camera-facing strip with the shared line geometry helpers.
 * Drawing and bounds both start from WorldPoints, so they agree on where the line lies. The
 * signature takes in the stored points and each style field that Collect reads.
 */
#include "engine/gfx/scene/LineRenderer.h"

#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/LineGeometry.h"
#include "engine/gfx/Signature.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace engine {

LineRenderer::LineRenderer() : colorGradient(Gradient::FromTo(Color::white(), Color::white())) {
    sharedMaterials.push_back(SpriteRenderer::defaultMaterial());
}

// Negative counts become 0 first; cast directly to size_t, -1 would ask for a huge array.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Str("LineRenderer.SetPosition: index ", index, " out of range (", positionCount(), " points)"));
        return;
    }
    _positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Str("LineRenderer.GetPosition: index ", index, " out of range (", positionCount(), " points)"));
        return {};
    }
    return _positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return _positions;
    Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<Vector3> out;
    out.reserve(_positions.size());
    for (const Vector3& p : _positions) out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

// A straight taper is widest at one of its ends, so half the larger end covers the whole line:
// widths 1 and 3 with multiplier 2 give 0.5 * 3 * 2 = 3.
Bounds LineRenderer::bounds() const { return LineBounds(*this, WorldPoints(), 0.5f * std::max(startWidth, endWidth) * widthMultiplier); }

void LineRenderer::Collect(DrawList& out, const CameraView& view) const {
    // The style refers to colorGradient without copying it. That holds here because the style is a
    // temporary that ends with this call, while the gradient is a member.
    CollectLine(out, *this, WorldPoints(),
                TaperedStyle(startWidth * widthMultiplier, endWidth * widthMultiplier, colorGradient, numCapVertices,
                             loop),
                view);
}

void LineRenderer::AppendSignature(Signature& s) const {
    Renderer::AppendSignature(s);
    s.Add(useWorldSpace);
    s.Add(loop);
    s.Add(startWidth);
    s.Add(endWidth);
    s.Add(widthMultiplier);
    s.Add(numCapVertices);
    // Hashes the points as stored, so with useWorldSpace off a moved transform leaves this value
    // unchanged.
    s.Add(HashBytes(_positions.data(), _positions.size() * sizeof(Vector3)));
    for (const auto& k : colorGradient.colorKeys()) { s.Add(k.color); s.Add(k.time); }
    for (const auto& k : colorGradient.alphaKeys()) { s.Add(k.alpha); s.Add(k.time); }
    s.Add(static_cast<int>(colorGradient.mode));
}

}  // namespace engine
