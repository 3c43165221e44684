// app/foundation/loaders/GradientColorBG.h
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/gfx/scene/Gradient.h"

namespace AppShell {

/// Colour mixing for backgrounds. On its first frame it builds a red-to-blue gradient that fades
/// out, logs its colour a quarter of the way along, and paints the main camera's background
/// with the mix of blue and green.
class GradientColorBG : public engine::Behaviour {
public:
    engine::Gradient gradient;
    std::vector<engine::GradientColorKey> colorKey;
    std::vector<engine::GradientAlphaKey> alphaKey;

    GradientColorBG() = default;

    /// The channel-wise mean, alpha included.
    static engine::Color MixColors(engine::Color a, engine::Color b);
    /// The mix of the horizontal gradient at relativeX and the vertical one at relativeY.
    static engine::Color EvaluateColorMix(float relativeX, float relativeY, const engine::Gradient& horizontal,
                                          const engine::Gradient& vertical);

protected:
    void OnFirstFrame() override;
};

}  // namespace AppShell
