// A ribbon behind a moving transform. While emitting, a point is dropped each frame the transform
// has moved minVertexDistance from the last one; points older than time seconds fade out of the
// trail. The trail starts at the transform (width startWidth, colour at 0 of the gradient) and
// ends at its oldest point.
#pragma once
#include <deque>
#include "engine/gfx/scene/Gradient.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    float widthMultiplier = 1;
    int numCapVertices = 0;
    Gradient colorGradient;
    bool emitting = true;

    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void SetColors(Color start, Color end) { colorGradient = Gradient::FromTo(start, end); }

    /// Drops every point.
    void Clear();
    int positionCount() const { return static_cast<int>(_points.size()); }

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 position;
        float time;
    };
    std::vector<Vector3> Polyline() const;

    Fresh<std::deque<Point>> _points;  // a copy starts a trail of its own
    Fresh<uint64_t> _version{0};
};

}  // namespace engine
