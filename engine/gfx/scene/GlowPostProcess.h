// Glow on a camera: the bright parts of the finished picture, blurred at a quarter of its size,
// are added back over it. Runs after the camera drew, before its post-render hooks.
//
// Brightness is a pixel's largest channel; what lies above threshold (scaled by how far above)
// glows. radius is in target pixels; the blur runs on the reduced picture, two box passes each way.
//
// Rules:
// - A frame drawn only in its damaged rects (the window's frame, WindowFrame.h) has the picture
//   of the last full frame under the glow, since any change of what the camera draws makes a
//   full frame: the glow of that frame is added again inside the rects alone, and nothing
//   outside them is touched (so no pixel ever takes the glow twice).
// - The 8-bit path splits its rows across the tile workers; the float path runs on the caller.
#pragma once
#include <cstdint>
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
    struct Cache {
        RectInt viewport;
        int width = 0, height = 0;
        float threshold = -1, intensity = -1, radius = -1;
        const void* pixels = nullptr;
        bool valid = false;
    };
    void Reduce(const RenderTexture& rt, RectInt area);
    void Blur();
    void AddBack(RenderTexture& rt, RectInt area, const std::vector<RectInt>& limits);

    Fresh<std::vector<Color>> _small, _tmp;
    Fresh<std::vector<uint16_t>> _glow;  // the blurred glow at a quarter size, 8.8 fixed point, 4 per cell
    Fresh<Cache> _cache;
    Fresh<int> _sw{0}, _sh{0};
};

}  // namespace engine
