// content/scenes/lab/GardenPlot.h
// "Level Editor": a garden plot seen from above, laid out with the level-editor tools. The
// spawner's grid is the plot: a soil bed in every cell and the grid's marks at its corners; Plant
// fills every bed in order, Shuffle scatters things about the plot kept apart, Clear empties it,
// the size buttons grow and shrink the grid, and a tap on a bed marks it and plants one thing
// there (a thing already there hops). The fences along the plot's edges are lined up by the
// hierarchy tool. Everything planted pops in through its own transform sequencer.
//
// Rules:
// - The plot keeps its middle and fits a box: a bigger grid has smaller beds.
// - Resizing clears the plot, since the beds under the things move.
// - A press that began on a button is no tap on the plot.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Text.h"
#include "toolkit/editortools/HirearchyManager.h"
#include "toolkit/leveleditors/ObjectSpwaner.h"

namespace content::lab {

class GardenPlot : public engine::Behaviour {
public:
    static constexpr int MinVertices = 3, MaxVertices = 8;
    /// Things scale to this share of a bed.
    static constexpr float ThingShare = 0.85f;

    // from the scene content
    engine::Ref<engine::Camera> camera;
    engine::Ref<Tervane::LevelEditors::ObjectSpwaner> spawner;
    engine::Ref<Tervane::EditorTools::HirearchyManager> fenceLiner;
    /// The fences the liner acts on, each a row of panels.
    std::vector<engine::Ref<engine::Entity>> fences;
    engine::Ref<engine::Entity> beds;
    engine::Ref<engine::Entity> highlight;
    engine::Ref<engine::Text> sizeLabel;
    engine::SpritePtr bedSprite;
    /// A fence: a rail with its post at its pivot, a cell long, and a post to close the row.
    engine::SpritePtr railSprite, postSprite;
    /// The plot's middle and the box it fits, in world units on the ground.
    engine::Vector2 centre;
    engine::Vector2 box{14, 11};
    float maxCellSize = 2.2f;

    void Plant();
    void Shuffle();
    void Clear();
    void Grow();
    void Shrink();
    /// A tap at a window point: marks the bed under it and plants there.
    void TapAt(engine::Vector2 screen);

    /// Things in the plot now.
    int Planted() const;
    /// The bed last tapped, or -1.
    int selectedCell() const { return _selected; }
    float cellSize() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Fill(Tervane::LevelEditors::AvailableGenerationModes mode, bool keepApart);
    void Resize(int x, int z);
    void Layout();
    void PopIn(size_t from);
    int ThingIn(int cell) const;
    void Sound(int which) const;

    engine::Fresh<int> _selected{-1};
    engine::Fresh<bool> _pressOverUi{false};
    engine::Fresh<bool> _pressed{false};
    engine::Fresh<engine::Vector2> _pressAt;
};

/// The template keys of what grows in the plot.
std::vector<std::string> GardenThingKeys();
/// Registers the things' templates; each pops in at the size of the plot's beds.
void RegisterGardenThings(const engine::Ref<GardenPlot>& plot);

}  // namespace content::lab
