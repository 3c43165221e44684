// A line through its positions, facing the camera. Points are in world space, or in the
// transform's space when useWorldSpace is off. Width runs from startWidth to endWidth along the
// length, times widthMultiplier; colour follows colorGradient (startColor / endColor set its two
// ends). numCapVertices > 0 rounds the ends.
#pragma once
#include <vector>
#include "engine/gfx/scene/Gradient.h"
#include "engine/gfx/scene/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    int numCapVertices = 0;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with points at the origin or drops the last ones.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    /// An index outside the points is logged and ignored.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return _positions; }

    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void SetStartColor(Color c) { colorGradient = Gradient::FromTo(c, endColor()); }
    void SetEndColor(Color c) { colorGradient = Gradient::FromTo(startColor(), c); }
    void SetColors(Color start, Color end) { colorGradient = Gradient::FromTo(start, end); }

    Bounds bounds() const override;
    void Collect(DrawList& out, const CameraView& view) const override;
    void AppendSignature(Signature& s) const override;

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> _positions;
};

}  // namespace engine
