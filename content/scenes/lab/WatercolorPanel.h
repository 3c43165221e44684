// content/scenes/lab/WatercolorPanel.h
// Keeps the "Watercolor" lab game's painting: the dry layer is written to its PNG each time the
// picture dries, and when the child leaves (paint still wet is dried first), so the next visit
// finds the painting as it was left.
#pragma once
#include "coloring/watercolor/Paintable.h"
#include "coloring/watercolor/Watercolor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace content::lab {

class WatercolorPanel : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<ColoringGames::Watercolor> brush;
    engine::Ref<Watercoloring::Paintable> paintable;

    /// Dries what is wet and writes the picture's file.
    void Keep();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnAppQuit() override;

private:
    engine::Fresh<bool> _wasDirty{false};
    engine::Fresh<engine::Subscription> _backSub;
};

}  // namespace content::lab
