/*
 * Averages colours channel by channel and, on the first frame, builds a sample gradient, logs one
 * colour from it and sets the camera background. The gradient and its key lists stay in the public
 * fields afterwards.
 */
#include "app/foundation/loaders/GradientColorBG.h"
#include <cstdio>
#include "engine/core/Log.h"
#include "engine/gfx/scene/Camera.h"

namespace AppShell {

namespace {
constexpr float LoggedTime = 0.25f;
}  // namespace

// (1, 0, 0, 1) and (0, 0, 1, 0) give (0.5, 0, 0.5, 0.5).
engine::Color GradientColorBG::MixColors(engine::Color a, engine::Color b) {
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
}

engine::Color GradientColorBG::EvaluateColorMix(float relativeX, float relativeY, const engine::Gradient& horizontal,
                                                const engine::Gradient& vertical) {
    return MixColors(horizontal.Evaluate(relativeX), vertical.Evaluate(relativeY));
}

void GradientColorBG::OnFirstFrame() {
    colorKey = {{engine::Color::red(), 0}, {engine::Color::blue(), 1}};
    alphaKey = {{1, 0}, {0, 1}};
    gradient = engine::Gradient();
    gradient.SetKeys(colorKey, alphaKey);

    const engine::Color c = gradient.Evaluate(LoggedTime);
    char line[96];
    std::snprintf(line, sizeof line, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    engine::Log::Info(line);

    // Without a main camera the step is skipped; the gradient is still built and logged.
    if (engine::Camera* camera = engine::Camera::main())
        camera->backgroundColor = MixColors(engine::Color::blue(), engine::Color::green());
}

}  // namespace AppShell
