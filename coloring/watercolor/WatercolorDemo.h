// coloring/watercolor/WatercolorDemo.h
// Sets up one watercolor picture: on its first frame it registers its picture with the scene's
// registry and activates it.
#pragma once
#include "coloring/watercolor/Paintable.h"
#include "engine/core/Behaviour.h"

namespace ColoringGames {

class WatercolorDemo : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<Watercoloring::Paintable> paintable;

protected:
    void OnFirstFrame() override;
};

}  // namespace ColoringGames
