/*
 * Passes each colour from the ChangeColor event to the start colour of the first two emitters. The
 * subscription lasts from enable to disable, and hex text goes through the same colour overload.
 */
#include "coloring/palettes/CustomColorHandler.h"
#include "coloring/palettes/ParticleSystemController.h"
#include "engine/core/Log.h"

namespace ColoringGames {
namespace {
constexpr size_t TrailEmitters = 2;
}

void CustomColorHandler::OnEnabled() {
    _changeColor = ColoringPlugin::ParticleSystemController::ChangeColor.Add([this](engine::Color c) { SetColor(c); });
}

void CustomColorHandler::OnDisabled() { _changeColor.Remove(); }

void CustomColorHandler::SetColor(engine::Color color) {
    // A short list is refused whole, so one emitter is never tinted without the other slot; an
    // empty reference in a long enough list is just skipped.
    if (particleSystems.size() < TrailEmitters) {
        engine::Log::Error(engine::Str("CustomColorHandler: ", particleSystems.size(), " of ", TrailEmitters,
                                       " trail emitters set on '", name(), "'"));
        return;
    }
    for (size_t i = 0; i < TrailEmitters; ++i)
        if (particleSystems[i]) particleSystems[i]->main.startColor = engine::MinMaxColor(color);
}

void CustomColorHandler::SetColor(const std::string& code) {
    engine::Color c;
    if (engine::Color::TryParseHtmlString(("#" + code).c_str(), c)) SetColor(c);
}

}  // namespace ColoringGames
