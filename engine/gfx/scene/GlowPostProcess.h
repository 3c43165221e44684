// Glow on a camera: the bright parts of the finished picture, blurred at a quarter of its size,
// are added back over it. Runs after the camera drew, before its post-render hooks.
//
// Brightness is a pixel's largest channel; what lies above threshold (scaled by how far above)
// glows. radius is in target pixels; the blur runs on the reduced picture, two box passes each way.
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

class RenderTexture;
class Signature;

class GlowPostProcess : public Behaviour {
public:
    GlowPostProcess() = default;

    float threshold = 0.8f;
    float intensity = 1.0f;
    float radius = 8.0f;

    /// Adds the glow over the viewport of the target.
    void Apply(RenderTexture& target, RectInt viewport);
    void AppendSignature(Signature& s) const;

private:
    Fresh<std::vector<Color>> _small, _tmp, _row;
};

}  // namespace engine
