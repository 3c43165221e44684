// Colour along 0..1 from colour keys and alpha keys, blended linearly between keys (or held
// until the next key in Fixed mode). With no keys it reads white.
#pragma once
#include <vector>
#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    /// A two-key gradient from start to end.
    static Gradient FromTo(Color start, Color end);

    GradientMode mode = GradientMode::Blend;

    /// Keys are sorted by time; at most 8 of each kind are kept, as content expects.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphas; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient& o) const;

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
};

}  // namespace engine
