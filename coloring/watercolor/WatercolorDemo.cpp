/*
 * Looks up the scene's paintable registry once, on the first frame, and activates the demo's
 * picture only after a successful registration.
 */
#include "coloring/watercolor/WatercolorDemo.h"

#include "coloring/watercolor/PaintableManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ColoringGames {

void WatercolorDemo::OnFirstFrame() {
    auto* manager = engine::FindFirst<Watercoloring::PaintableManager>();
    if (!manager) {
        engine::Log::Error("WatercolorDemo: no paintable registry in the scene");
        return;
    }
    // Without a picture nothing is registered.
    if (!paintable) return;
    if (manager->RegisterPaintable(paintable.get())) manager->ActivatePaintable(paintable.get());
}

}  // namespace ColoringGames
